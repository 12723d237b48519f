/*
 * Grants rewards by handing each one to the taker registered for its type. An amount may arrive as
 * a 64-bit value or as a big number, so it is first settled into the one form its owner works
 * with. A single reward then goes straight to the owner's take, while a list is settled and
 * checked as a whole before its first entry is granted. The built-in takers live as long as the
 * dispatcher and stand behind the installed ones as a fallback. The takers keep no balances
 * themselves: they read and change the shared managers of the wallet, the pick keys, the soldiers
 * and the hero.
 */
#include "src/model/player/util_take.h"

#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "src/framework/core/log_mgr.h"
#include "src/framework/loader/atlas_mgr.h"
#include "src/model/battle/unit/hero/hero_info_mgr.h"
#include "src/model/battle/unit/hero/hero_mgr.h"
#include "src/model/battle/unit/soldier/soldier_info_mgr.h"
#include "src/model/battle/unit/soldier/soldier_mgr.h"
#include "src/model/battle/unit/unit_mgr.h"
#include "src/model/player/goods_list.h"
#include "src/model/player/goods_mgr.h"
#include "src/model/player/pick_key_mgr.h"
#include "src/model/player/user_info_mgr.h"
#include "src/services/game/lang_mgr.h"

namespace ns_reward {

namespace {

using goods_type = ns_goods::goods_enum::goods_type;
using grants = std::span<const reward_taker::grant>;
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

// Counters that grants of one index add up on: whether every addition, one after another, stays
// within the 64-bit range above what is held (in_held(index)).
template <class Held>
bool sums_fit(grants in_grants, Held in_held) {
  std::map<int, std::int64_t> added;
  for (const reward_taker::grant& g : in_grants) {
    if (g.value <= 0) return false;
    std::int64_t& sum = added[g.index];
    // Both limits are tested by subtracting from the maximum, because adding first could overflow
    // a signed number. The value is known to be positive here, so the subtraction itself cannot
    // overflow.
    if (sum > kMax - g.value) return false;
    sum += g.value;
    // Tested after each addition. With max - 5 held, grants of 3 and 4 to one index pass at sum 3
    // and fail at sum 7, though each alone would fit.
    if (in_held(g.index) > kMax - sum) return false;
  }
  return true;
}

// GOODS: the wallet, big-number goods on their big side, counters on theirs.
class goods_taker final : public reward_taker {
 public:
  reward_enum::type type() const override { return reward_enum::type::GOODS; }
  bool can_take(grants in_grants) const override {
    std::vector<grant> counters;
    for (const grant& g : in_grants) {
      // The index is checked before it is cast to a goods type, since the calls below take it as a
      // real one.
      if (g.index < 0 || g.index > ns_goods::goods_mgr::GOODS_INDEX_MAX) return false;
      const auto goods = static_cast<goods_type>(g.index);
      if (ns_goods::goods_mgr::is_infinity_goods(goods)) {
        // Big-number goods need only a non-empty big amount; they have no 64-bit limit to add up
        // against, so they stay out of the counters.
        if (!g.value_infinity || g.value_infinity->is_empty()) return false;
        continue;
      }
      if (!ns_user::goods_list::is_held(goods)) return false;
      counters.push_back(g);
    }
    const auto& wallet = ns_user::user_info_mgr::instance();
    return sums_fit(counters, [&](int i) { return wallet.get_goods(static_cast<goods_type>(i)); });
  }
  bool take(int in_index, std::int64_t in_value, const number* in_big, bool in_is_save) override {
    const auto goods = static_cast<goods_type>(in_index);
    auto& wallet = ns_user::user_info_mgr::instance();
    // The big side reads only in_big and the counter side only in_value. settle has already put
    // the amount into the matching form, so in_big is set for big-number goods that come through
    // util_take.
    if (ns_goods::goods_mgr::is_infinity_goods(goods))
      return wallet.add_goods(goods, in_big, in_is_save, util_take::REASON);
    return wallet.add_goods(goods, in_value, in_is_save, util_take::REASON);
  }
  std::string str_name(int in_index) const override {
    return ns_goods::goods_mgr::instance().str_goods(static_cast<goods_type>(in_index));
  }
  engine::sprites::sprite_ptr get_pic(int in_index) const override {
    return ns_goods::goods_mgr::instance().get_goods_reward_pic(static_cast<goods_type>(in_index));
  }
};

// PICK_KEY: the pick-key store, uncapped.
class pick_key_taker final : public reward_taker {
 public:
  reward_enum::type type() const override { return reward_enum::type::PICK_KEY; }
  bool can_take(grants in_grants) const override {
    // The store can be absent, which refuses the whole group. take fetches and tests it again
    // rather than relying on this check.
    ns_goods::goods_store* store = ns_goods::goods_mgr::instance().pick_key_store();
    if (!store) return false;
    for (const grant& g : in_grants) {
      if (g.index < 0 || g.index > ns_goods::goods_mgr::PICK_KEY_INDEX_MAX) return false;
    }
    return sums_fit(in_grants, [&](int i) { return store->get_value_int(i); });
  }
  bool take(int in_index, std::int64_t in_value, const number*, bool in_is_save) override {
    ns_goods::goods_store* store = ns_goods::goods_mgr::instance().pick_key_store();
    return store && store->add_item_int(in_index, in_value, in_is_save, true);
  }
  std::string str_name(int in_index) const override {
    return ns_pick_key::pick_key_mgr::instance().str_name(static_cast<ns_pick_key::pick_key_enum::index>(in_index));
  }
  engine::sprites::sprite_ptr get_pic(int in_index) const override {
    return ns_pick_key::pick_key_mgr::instance().get_pic(static_cast<ns_pick_key::pick_key_enum::index>(in_index));
  }
};

// SOLDIER: the player's roster; a first grant gives the soldier, a later one a card. An index
// without a row is refused.
class soldier_taker final : public reward_taker {
 public:
  reward_enum::type type() const override { return reward_enum::type::SOLDIER; }
  bool can_take(grants in_grants) const override {
    for (const grant& g : in_grants) {
      if (g.index < 0 || !ns_unit::soldier::soldier_mgr::instance().get_data(g.index)) return false;
    }
    return true;
  }
  // Neither the amount nor the save flag is read: one entry makes one add_item call, whatever its
  // value. A null answer from the roster counts as a refusal.
  bool take(int in_index, std::int64_t, const number*, bool) override {
    if (in_index < 0) return false;
    using ns_unit::soldier::soldier_enum;
    return ns_unit::soldier::soldier_info_mgr_my::instance().add_item(static_cast<soldier_enum::index>(in_index)) !=
           nullptr;
  }
  std::string str_name(int in_index) const override {
    return ns_unit::soldier::soldier_mgr::instance().str_name(
        static_cast<ns_unit::soldier::soldier_enum::index>(in_index));
  }
  engine::sprites::sprite_ptr get_pic(int in_index) const override {
    return ns_unit::unit_mgr::instance().get_pic(ns_unit::unit_enum::unit_type::SOLDIER, in_index);
  }
};

// EXP: the hero's experience (held at the 64-bit limit); the index is not read.
class exp_taker final : public reward_taker {
 public:
  reward_enum::type type() const override { return reward_enum::type::EXP; }
  // Unlike the counters, the amounts are not summed against the 64-bit limit; a hero must exist
  // and each amount must be positive.
  bool can_take(grants in_grants) const override {
    if (!ns_unit::hero::hero_mgr::instance().devo_info()) return false;
    for (const grant& g : in_grants) {
      if (g.value <= 0) return false;
    }
    return true;
  }
  bool take(int, std::int64_t in_value, const number*, bool in_is_save) override {
    if (in_value <= 0) return false;
    const auto hero = ns_unit::hero::hero_mgr::instance().devo_info();
    if (!hero) return false;
    hero->add_exp(in_value);
    // Without the flag the new experience stays unsaved here, which lets a caller add several
    // amounts and save once.
    if (in_is_save) ns_unit::hero::hero_info_mgr_my::instance().save(false);
    return true;
  }
  std::string str_name(int) const override { return lang_mgr::instance().get_text("EXP"); }
  engine::sprites::sprite_ptr get_pic(int) const override {
    return ns_atlas::atlas_mgr::instance().get_sprite(ns_atlas::atlas_enum::type::COMMON, "goods-exp");
  }
};

// A type whose owner is not installed (or comes with a later part of the game): refused, with a
// line naming it; its things have no names or pictures.
class not_built_taker final : public reward_taker {
 public:
  // Only the pointer to the owner's name is kept, so it must outlive the taker; the constructor of
  // util_take passes string literals.
  not_built_taker(reward_enum::type in_type, const char* in_owner) : type_(in_type), owner_(in_owner) {}
  reward_enum::type type() const override { return type_; }
  // Refusing here stops a list before anything is granted, so the log line in take is reached by
  // single grants, while a refused list is logged by settle_all.
  bool can_take(grants) const override { return false; }
  bool take(int in_index, std::int64_t, const number*, bool) override {
    log_mgr::instance().log(util_take::TAG, "take refused : " + std::string(reward_enum::name(type_)) + " " +
                                                std::to_string(in_index) + ", its owner (" + owner_ +
                                                ") is not built yet");
    return false;
  }
  std::string str_name(int) const override { return std::string(); }
  engine::sprites::sprite_ptr get_pic(int) const override { return nullptr; }

 private:
  reward_enum::type type_;
  const char* owner_;
};

// Does no range check: a type from outside must pass in_range first, or the takers' arrays would
// be read beyond their end.
std::size_t slot(reward_enum::type t) { return static_cast<std::size_t>(t); }

bool in_range(reward_enum::type t) {
  const int v = static_cast<int>(t);
  return v >= 0 && v < static_cast<int>(reward_enum::type::END);
}

}  // namespace

util_take::util_take() {
  using t = reward_enum::type;
  const auto own = [this](t in_type, std::unique_ptr<reward_taker> in_taker) {
    // The plain pointer is stored before the move, which leaves in_taker empty. owned_ keeps the
    // object alive, and the arrays only point at it.
    builtin_[slot(in_type)] = in_taker.get();
    owned_.push_back(std::move(in_taker));
  };
  own(t::GOODS, std::make_unique<goods_taker>());
  own(t::PICK_KEY, std::make_unique<pick_key_taker>());
  own(t::SOLDIER, std::make_unique<soldier_taker>());
  own(t::EXP, std::make_unique<exp_taker>());
  own(t::EQUIPMENT, std::make_unique<not_built_taker>(t::EQUIPMENT, "the equipment"));
  own(t::PICK_AD, std::make_unique<not_built_taker>(t::PICK_AD, "the gacha"));
  own(t::COLLECTION, std::make_unique<not_built_taker>(t::COLLECTION, "the collection"));
  own(t::TROPHY, std::make_unique<not_built_taker>(t::TROPHY, "the trophies"));
  own(t::BADGE, std::make_unique<not_built_taker>(t::BADGE, "the badges"));
  own(t::BUFF_BLESS, std::make_unique<not_built_taker>(t::BUFF_BLESS, "the gold blessing"));
  // The built-in takers start out in service; builtin_ itself is not changed afterwards, so
  // set_taker can go back to it.
  takers_ = builtin_;
}

// The takers are not owned, so they must outlive this object or be replaced before they go.
// Duplicates are noticed within one call only: a second call may replace a taker installed by the
// first.
void util_take::install(const std::vector<reward_taker*>& in_takers) {
  std::set<reward_enum::type> installed;
  for (reward_taker* taker : in_takers) {
    if (!taker) continue;
    const reward_enum::type type = taker->type();
    if (!in_range(type) || type == reward_enum::type::AWAKENING_ABILITY) {
      log_mgr::instance().log_error(TAG, "install : a taker of no grantable type");
      continue;
    }
    if (!installed.insert(type).second) {
      log_mgr::instance().log_error(TAG, "install : a second taker of " + std::string(reward_enum::name(type)));
      continue;
    }
    set_taker(type, taker);
  }
}

void util_take::set_taker(reward_enum::type in_type, reward_taker* in_taker) {
  if (!in_range(in_type)) return;
  // The built-in entry can itself be null for a type that has none, and get_taker then answers
  // null.
  takers_[slot(in_type)] = in_taker ? in_taker : builtin_[slot(in_type)];
}

reward_taker* util_take::get_taker(reward_enum::type in_type) const {
  // AWAKENING_ABILITY is stopped here as well as in install, because set_taker accepts any type in
  // range.
  if (!in_range(in_type) || in_type == reward_enum::type::AWAKENING_ABILITY) return nullptr;
  return takers_[slot(in_type)];
}

// On success exactly one form counts: big-number goods carry a big amount, and other types carry a
// positive 64-bit value with big null. The owners and the result record rely on this.
bool util_take::settle(reward_enum::type in_type, int in_index, std::int64_t in_value, const number* in_value_infinity,
                       grant& out) const {
  if (is_value_empty(in_value, in_value_infinity)) return false;
  out = grant{in_type, in_index, in_value, in_value_infinity ? std::make_shared<number>(in_value_infinity) : nullptr};
  // A negative index is kept away from the cast and treated as a 64-bit entry; the upper bound is
  // left to the owner.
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
      const decimal whole = out.big->real_value();
      std::optional<std::int64_t> exact = whole.to_int64();
      // Converting back and comparing proves that nothing was lost. A big amount of 300 becomes
      // 300, while 2.5 is refused whether to_int64 drops the fraction or gives no value.
      if (!exact || decimal(*exact) != whole || *exact <= 0) return false;
      out.value = *exact;
    }
    out.big = nullptr;
  }
  return true;
}

// The additional data and the force flag are unnamed and have no effect. can_take is not called on
// this path: the owner's take alone decides, and its refusal gives null.
util_take::result util_take::take(reward_enum::type in_type, int in_index, std::int64_t in_value,
                                  const number* in_value_infinity, std::any, bool, bool in_is_save) {
  grant g;
  if (!settle(in_type, in_index, in_value, in_value_infinity, g)) return nullptr;
  reward_taker* taker = get_taker(in_type);
  if (!taker || !taker->take(g.index, g.value, g.big.get(), in_is_save)) return nullptr;
  // The record repeats the settled amount, so a 64-bit type granted from a big number is reported
  // by its 64-bit value.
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
  return taker && taker->can_take_one(g.index, g.value, g.big.get());
}

bool util_take::can_take(const std::vector<const reward_data*>& in_records) const {
  std::vector<grant> settled;
  return settle_all(in_records, settled);
}

// Works in two passes: settle each record, then ask the owners. An empty list passes with nothing
// in out; after a false answer out may be partly filled and must not be granted.
bool util_take::settle_all(const std::vector<const reward_data*>& in_records, std::vector<grant>& out) const {
  out.clear();
  out.reserve(in_records.size());
  const auto refuse = [](const std::string& in_why) {
    log_mgr::instance().log(TAG, "list refused, nothing granted : " + in_why);
    return false;
  };
  for (const reward_data* r : in_records) {
    grant g;
    // A null or invalid record fails the whole list without a log line, since it may have no type
    // to name.
    if (!r || !r->is_valid()) return false;
    if (!settle(r->type(), r->index(), r->value(), r->value_infinity(), g)) {
      return refuse(std::string(reward_enum::name(r->type())) + " " + std::to_string(r->index()) +
                    " has no amount its owner takes");
    }
    out.push_back(std::move(g));
  }
  // Each owner is asked once, for all of its entries in the list's order, so that entries that
  // add up (a counter near its limit) or exclude each other (a thing held once) are seen together.
  std::set<reward_enum::type> asked;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const reward_enum::type type = out[i].type;
    // For GOODS, EXP, GOODS the wallet is asked at the first entry about entries one and three,
    // and the third is skipped here as already asked.
    if (!asked.insert(type).second) continue;
    std::vector<reward_taker::grant> mine;
    for (const grant& g : out) {
      // The big amounts are borrowed from out, which is not changed during this pass, so the
      // pointers hold while the owner looks at them.
      if (g.type == type) mine.push_back({g.index, g.value, g.big.get()});
    }
    const reward_taker* taker = get_taker(type);
    if (!taker || !taker->can_take(mine)) {
      return refuse("its " + std::string(reward_enum::name(type)) + " entries cannot all be taken");
    }
  }
  return true;
}

bool util_take::take_all(const std::vector<const reward_data*>& in_records) {
  std::vector<grant> settled;
  if (!settle_all(in_records, settled)) return false;
  for (const grant& g : settled) {
    // Needs no null test: settle_all has just found an owner for each type in the list.
    reward_taker* taker = get_taker(g.type);
    // A failure at this point does not stop the loop or undo earlier entries; the rest are still
    // granted and the answer stays true.
    if (!taker->take(g.index, g.value, g.big.get(), true)) {
      // The owner's check said it would: its can_take and take disagree.
      log_mgr::instance().log_error(TAG, "take failed after its check : " + std::string(reward_enum::name(g.type)) +
                                             " " + std::to_string(g.index));
    }
  }
  return true;
}

bool util_take::take(const reward_data_list* in_list) {
  if (!in_list || !in_list->is_valid()) return false;
  std::vector<const reward_data*> records;
  // Entries are passed on unfiltered, so one null or invalid item refuses the whole list, unlike
  // the vector form below. The pointers are borrowed from the list for the length of the call.
  for (const auto& item : in_list->items()) records.push_back(item.get());
  return take_all(records);
}

bool util_take::take(const std::vector<std::shared_ptr<reward_data>>* in_list) {
  if (!in_list || in_list->empty()) return false;
  std::vector<const reward_data*> records;
  for (const auto& item : *in_list) {
    if (item && item->is_valid()) records.push_back(item.get());
  }
  return take_all(records);
}

bool util_take::take_exp(std::int64_t in_value, bool in_is_save) {
  if (in_value <= 0) return false;
  // Skips settle, as the amount is already a positive 64-bit value. Index 0 is a filler that the
  // built-in EXP taker does not read.
  reward_taker* taker = get_taker(reward_enum::type::EXP);
  return taker && taker->take(0, in_value, nullptr, in_is_save);
}

}  // namespace ns_reward
