#include "src/model/player/util_take.h"

#include <limits>
#include <optional>

#include "src/model/battle/unit/hero/hero_info_mgr.h"
#include "src/model/battle/unit/hero/hero_mgr.h"
#include "src/model/battle/unit/soldier/soldier_info_mgr.h"
#include "src/framework/core/log_mgr.h"
#include "src/model/player/goods_list.h"
#include "src/model/player/goods_mgr.h"
#include "src/model/player/user_info_mgr.h"

namespace ns_reward {

namespace {

using goods_type = ns_goods::goods_enum::goods_type;
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

// GOODS: the wallet, big-number goods on their big side, counters on theirs.
class goods_taker final : public reward_taker {
 public:
  bool can_take(int in_index, std::int64_t in_value, const number* in_big) const override {
    if (in_index < 0 || in_index > ns_goods::goods_mgr::GOODS_INDEX_MAX) return false;
    const auto type = static_cast<goods_type>(in_index);
    if (ns_goods::goods_mgr::is_infinity_goods(type)) return in_big && !in_big->is_empty();
    if (!ns_user::goods_list::is_held(type) || in_value <= 0) return false;
    return ns_user::user_info_mgr::instance().get_goods(type) <= kMax - in_value;
  }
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
    return store->get_value_int(in_index) <= kMax - in_value;
  }
  bool take(int in_index, std::int64_t in_value, const number*, bool in_is_save) override {
    ns_goods::goods_store* store = ns_goods::goods_mgr::instance().pick_key_store();
    return store && store->add_item_int(in_index, in_value, in_is_save, true);
  }
};

// SOLDIER: the player's roster; a first grant gives the soldier, a later one a card.
class soldier_taker final : public reward_taker {
 public:
  bool can_take(int in_index, std::int64_t, const number*) const override { return in_index >= 0; }
  bool take(int in_index, std::int64_t, const number*, bool) override {
    if (in_index < 0) return false;
    using ns_unit::soldier::soldier_enum;
    return ns_unit::soldier::soldier_info_mgr_my::instance().add_item(static_cast<soldier_enum::index>(in_index)) !=
           nullptr;
  }
};

// EXP: the hero's experience; the index is not read.
class exp_taker final : public reward_taker {
 public:
  bool can_take(int, std::int64_t in_value, const number*) const override {
    return in_value > 0 && ns_unit::hero::hero_mgr::instance().devo_info() != nullptr;
  }
  bool take(int, std::int64_t in_value, const number*, bool in_is_save) override {
    if (in_value <= 0) return false;
    const auto hero = ns_unit::hero::hero_mgr::instance().devo_info();
    if (!hero) return false;
    hero->add_exp(in_value);
    if (in_is_save) ns_unit::hero::hero_info_mgr_my::instance().save(false);
    return true;
  }
};

// A type whose owner comes with a later part of the game: refused, with a line naming it.
class not_built_taker final : public reward_taker {
 public:
  not_built_taker(const char* in_type, const char* in_owner) : type_(in_type), owner_(in_owner) {}
  bool can_take(int, std::int64_t, const number*) const override { return false; }
  bool take(int in_index, std::int64_t, const number*, bool) override {
    log_mgr::instance().log(util_take::TAG, std::string("take refused : ") + type_ + " " + std::to_string(in_index) +
                                                ", its owner (" + owner_ + ") is not built yet");
    return false;
  }

 private:
  const char* type_;
  const char* owner_;
};

std::size_t slot(reward_enum::type t) { return static_cast<std::size_t>(t); }

bool in_range(reward_enum::type t) {
  const int v = static_cast<int>(t);
  return v >= 0 && v < static_cast<int>(reward_enum::type::END);
}

}  // namespace

util_take::util_take() {
  using t = reward_enum::type;
  const auto own = [this](t in_type, std::unique_ptr<reward_taker> in_taker) {
    builtin_[slot(in_type)] = in_taker.get();
    owned_.push_back(std::move(in_taker));
  };
  own(t::GOODS, std::make_unique<goods_taker>());
  own(t::PICK_KEY, std::make_unique<pick_key_taker>());
  own(t::SOLDIER, std::make_unique<soldier_taker>());
  own(t::EXP, std::make_unique<exp_taker>());
  own(t::EQUIPMENT, std::make_unique<not_built_taker>("EQUIPMENT", "the equipment"));
  own(t::PICK_AD, std::make_unique<not_built_taker>("PICK_AD", "the gacha"));
  own(t::COLLECTION, std::make_unique<not_built_taker>("COLLECTION", "the collection"));
  own(t::TROPHY, std::make_unique<not_built_taker>("TROPHY", "the trophies"));
  own(t::BADGE, std::make_unique<not_built_taker>("BADGE", "the badges"));
  own(t::BUFF_BLESS, std::make_unique<not_built_taker>("BUFF_BLESS", "the gold blessing"));
  takers_ = builtin_;
}

void util_take::set_taker(reward_enum::type in_type, reward_taker* in_taker) {
  if (!in_range(in_type)) return;
  takers_[slot(in_type)] = in_taker ? in_taker : builtin_[slot(in_type)];
}

reward_taker* util_take::get_taker(reward_enum::type in_type) const {
  if (!in_range(in_type) || in_type == reward_enum::type::AWAKENING_ABILITY) return nullptr;
  return takers_[slot(in_type)];
}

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
      const decimal whole = out.big->real_value();
      std::optional<std::int64_t> exact = whole.to_int64();
      if (!exact || decimal(*exact) != whole || *exact <= 0) return false;
      out.value = *exact;
    }
    out.big = nullptr;
  }
  return true;
}

util_take::result util_take::take(reward_enum::type in_type, int in_index, std::int64_t in_value,
                                  const number* in_value_infinity, std::any, bool, bool in_is_save) {
  grant g;
  if (!settle(in_type, in_index, in_value, in_value_infinity, g)) return nullptr;
  reward_taker* taker = get_taker(in_type);
  if (!taker || !taker->take(g.index, g.value, g.big.get(), in_is_save)) return nullptr;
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

void util_take::take_each(const std::vector<const reward_data*>& in_records) {
  for (const reward_data* r : in_records) take(r, false, true);
}

bool util_take::take(const reward_data_list* in_list) {
  if (!in_list || !in_list->is_valid()) return false;
  std::vector<const reward_data*> records;
  for (const auto& item : in_list->items()) records.push_back(item.get());
  take_each(records);
  return true;
}

bool util_take::take(const std::vector<std::shared_ptr<reward_data>>* in_list) {
  if (!in_list || in_list->empty()) return false;
  std::vector<const reward_data*> records;
  for (const auto& item : *in_list) {
    if (item && item->is_valid()) records.push_back(item.get());
  }
  take_each(records);
  return true;
}

bool util_take::take_exp(std::int64_t in_value, bool in_is_save) {
  if (in_value <= 0) return false;
  reward_taker* taker = get_taker(reward_enum::type::EXP);
  return taker && taker->take(0, in_value, nullptr, in_is_save);
}

}  // namespace ns_reward
