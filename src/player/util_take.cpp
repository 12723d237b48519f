/*
 * Grants rewards by handing each one to the taker registered for its type. An amount may arrive as
 * a 64-bit value, a big number or both; settle first reduces it to the one form its owner uses,
 * and both the check and the grant work on that result. Lists go through take_all, which checks
 * all records before granting the first. Takers for GOODS and PICK_KEY are built in, and set_taker
 * supplies or replaces the others.
 */
#include "src/player/util_take.h"

#include <limits>
#include <optional>

#include "src/core/log_mgr.h"
#include "src/player/goods_list.h"
#include "src/player/goods_mgr.h"
#include "src/player/user_info_mgr.h"

namespace ns_reward {

namespace {

using goods_type = ns_goods::goods_enum::goods_type;
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

// GOODS: the wallet, big-number goods on their big side, counters on theirs.
class goods_taker final : public reward_taker {
 public:
  // Big-number goods need just a non-empty big amount, with no upper limit checked. Other goods
  // must be held by the wallet and have a positive 64-bit amount.
  bool can_take(int in_index, std::int64_t in_value, const number* in_big) const override {
    if (in_index < 0 || in_index > ns_goods::goods_mgr::GOODS_INDEX_MAX) return false;
    const auto type = static_cast<goods_type>(in_index);
    if (ns_goods::goods_mgr::is_infinity_goods(type)) return in_big && !in_big->is_empty();
    if (!ns_user::goods_list::is_held(type) || in_value <= 0) return false;
    // Subtracting from the maximum cannot overflow because in_value is positive here, while adding
    // to the balance could. With a balance of kMax - 5, an amount of 5 fits and 6 is refused.
    return ns_user::user_info_mgr::instance().get_goods(type) <= kMax - in_value;
  }
  // The checks of can_take are not repeated; the wallet's own answer is passed on.
  bool take(int in_index, std::int64_t in_value, const number* in_big, bool in_is_save) override {
    const auto type = static_cast<goods_type>(in_index);
    auto& wallet = ns_user::user_info_mgr::instance();
    if (ns_goods::goods_mgr::is_infinity_goods(type))
      return wallet.add_goods(type, in_big, in_is_save, util_take::REASON);
    return wallet.add_goods(type, in_value, in_is_save, util_take::REASON);
  }
};

// PICK_KEY: the pick-key store, uncapped.
class pick_key_taker final : public reward_taker {
 public:
  bool can_take(int in_index, std::int64_t in_value, const number*) const override {
    ns_goods::goods_store* store = ns_goods::goods_mgr::instance().pick_key_store();
    if (!store || in_index < 0 || in_index > ns_goods::goods_mgr::PICK_KEY_INDEX_MAX || in_value <= 0) return false;
    // Same overflow-free comparison as for the wallet; the earlier test for in_value <= 0 is what
    // keeps the subtraction in range.
    return store->get_value_int(in_index) <= kMax - in_value;
  }
  bool take(int in_index, std::int64_t in_value, const number*, bool in_is_save) override {
    ns_goods::goods_store* store = ns_goods::goods_mgr::instance().pick_key_store();
    return store && store->add_item_int(in_index, in_value, in_is_save, true);
  }
};

// Does no range check, so a type that comes from a caller must pass in_range before it is used as
// an index.
std::size_t slot(reward_enum::type t) { return static_cast<std::size_t>(t); }

bool in_range(reward_enum::type t) {
  const int v = static_cast<int>(t);
  return v >= 0 && v < static_cast<int>(reward_enum::type::END);
}

}  // namespace

util_take::util_take()
    : goods_taker_(std::make_unique<goods_taker>()), pick_key_taker_(std::make_unique<pick_key_taker>()) {
  builtin_[slot(reward_enum::type::GOODS)] = goods_taker_.get();
  builtin_[slot(reward_enum::type::PICK_KEY)] = pick_key_taker_.get();
  // Copied last, so that the active table starts with both built-in takers. builtin_ stays as it
  // is afterwards, which lets set_taker go back to it.
  takers_ = builtin_;
}

// A null taker restores the built-in entry for that type. The pointer is stored without taking
// ownership, so a taker must outlive its registration.
void util_take::set_taker(reward_enum::type in_type, reward_taker* in_taker) {
  if (!in_range(in_type)) return;
  takers_[slot(in_type)] = in_taker ? in_taker : builtin_[slot(in_type)];
}

reward_taker* util_take::get_taker(reward_enum::type in_type) const {
  // AWAKENING_ABILITY is answered with null before the table is read, whatever set_taker stored
  // for it.
  if (!in_range(in_type) || in_type == reward_enum::type::AWAKENING_ABILITY) return nullptr;
  return takers_[slot(in_type)];
}

// Brings an amount into its owner's form: on true, out.big is set for big-number goods and null
// for everything else. The callers rely on that to tell the two apart. On false, out may be partly
// filled and must not be used.
bool util_take::settle(reward_enum::type in_type, int in_index, std::int64_t in_value, const number* in_value_infinity,
                       grant& out) const {
  if (is_value_empty(in_value, in_value_infinity)) return false;
  out = grant{in_type, in_index, in_value, in_value_infinity ? std::make_shared<number>(in_value_infinity) : nullptr};
  const bool big_side = in_type == reward_enum::type::GOODS && in_index >= 0 &&
                        ns_goods::goods_mgr::is_infinity_goods(static_cast<goods_type>(in_index));
  if (big_side) {
    if (!out.big) out.big = std::make_shared<number>(in_value);  // every digit kept
    return true;
  }
  if (out.big) {
    // A 64-bit owner: a merged list may carry its amount in the big form; take it exactly or
    // not at all.
    if (out.value <= 0) {
      // Reached when the 64-bit side holds no positive amount. A big amount of 2500 becomes 2500;
      // 2.5 is refused because no integer equals it, and so is an amount beyond 64 bits.
      const decimal whole = out.big->real_value();
      std::optional<std::int64_t> exact = whole.to_int64();
      if (!exact || decimal(*exact) != whole || *exact <= 0) return false;
      out.value = *exact;
    }
    // A positive 64-bit value takes precedence over a big one that came with it, and the big form
    // is dropped.
    out.big = nullptr;
  }
  return true;
}

// The std::any and the first bool are ignored. The owner's can_take is not asked on this path; a
// refusal shows as a null result.
util_take::result util_take::take(reward_enum::type in_type, int in_index, std::int64_t in_value,
                                  const number* in_value_infinity, std::any, bool, bool in_is_save) {
  grant g;
  if (!settle(in_type, in_index, in_value, in_value_infinity, g)) return nullptr;
  reward_taker* taker = get_taker(in_type);
  if (!taker || !taker->take(g.index, g.value, g.big.get(), in_is_save)) return nullptr;
  // The result reports the settled amount that was granted, which may be in another form than the
  // one passed in.
  if (g.big) return std::make_shared<reward_full_data>(g.type, g.index, g.big.get());
  return std::make_shared<reward_full_data>(g.type, g.index, g.value);
}

util_take::result util_take::take(const reward_data* in_data, bool, bool in_is_save) {
  if (!in_data || !in_data->is_valid()) return nullptr;
  return take(in_data->type(), in_data->index(), in_data->value(), in_data->value_infinity(), {}, false, in_is_save);
}

bool util_take::can_take(const reward_data* in_data) const {
  if (!in_data || !in_data->is_valid()) return false;
  grant g;
  if (!settle(in_data->type(), in_data->index(), in_data->value(), in_data->value_infinity(), g)) return false;
  reward_taker* taker = get_taker(in_data->type());
  return taker && taker->can_take(g.index, g.value, g.big.get());
}

// The first pass changes nothing, so a single refused or null record leaves the whole list
// ungranted. In the second pass a refusal is logged and the remaining records are still granted,
// with false as the final answer.
bool util_take::take_all(const std::vector<const reward_data*>& in_records) {
  for (const reward_data* r : in_records) {
    if (!can_take(r)) return false;
  }
  bool all = true;
  for (const reward_data* r : in_records) {
    if (!take(r, false, true)) {
      // Only an owner whose can_take disagrees with its take gets here.
      log_mgr::instance().log_error(TAG, "take refused after its check");
      all = false;
    }
  }
  return all;
}

bool util_take::take(const reward_data_list* in_list) {
  if (!in_list || !in_list->is_valid()) return false;
  std::vector<const reward_data*> records;
  // Items are passed on unfiltered, so one invalid item makes take_all refuse the list.
  for (const auto& item : in_list->items()) records.push_back(item.get());
  return take_all(records);
}

bool util_take::take(const std::vector<std::shared_ptr<reward_data>>* in_list) {
  if (!in_list || in_list->empty()) return false;
  std::vector<const reward_data*> records;
  for (const auto& item : *in_list) {
    // Unlike the reward_data_list overload, this one drops null and invalid entries and grants the
    // rest.
    if (item && item->is_valid()) records.push_back(item.get());
  }
  return take_all(records);
}

// Goes straight to the EXP taker with index 0 and no big amount, without settle. False when no
// taker is registered for EXP.
bool util_take::take_exp(std::int64_t in_value, bool in_is_save) {
  if (in_value <= 0) return false;
  reward_taker* taker = get_taker(reward_enum::type::EXP);
  return taker && taker->take(0, in_value, nullptr, in_is_save);
}

}  // namespace ns_reward
