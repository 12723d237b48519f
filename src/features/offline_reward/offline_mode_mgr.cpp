/*
 * Turns seconds away into a reward offer and guards the base offer while an advert for the doubled
 * one runs. do_process gathers the live inputs (hero damage, monster HP, stage pay) and hands them
 * to the static make_offer, which works only from its arguments and the random draws. A resulting
 * offer goes to the popup. The one piece of state is pending_: start_doubled_watch sets it,
 * onAdWatchFinished takes it back, and while it is held is_enable refuses new offers.
 */
#include "src/features/offline_reward/offline_mode_mgr.h"

#include <algorithm>
#include <limits>

#include "src/features/ad/ad_watch_mgr.h"
#include "src/features/offline_reward/offline_mode_result_params.h"
#include "src/framework/core/util_infinity_number.h"
#include "src/framework/core/util_mgr.h"
#include "src/model/battle/scene_game/game_data.h"
#include "src/model/battle/stage/stage_info_mgr.h"
#include "src/model/battle/stage/stage_mgr.h"
#include "src/model/battle/unit/hero/hero_mgr.h"
#include "src/model/battle/unit/monster/monster_mgr.h"
#include "src/model/player/goods_enum.h"
#include "src/services/app/popup/popup.h"
#include "src/services/app/popup/popup_mgr.h"

namespace ns_offline_mode {

namespace {

using reward_type = ns_reward::reward_enum::type;
using goods = ns_goods::goods_enum::goods_type;
using number = offline_mode_mgr::number;

bool is_positive(const number* in_value) { return in_value && in_value->real_value() > decimal(0); }

}  // namespace

offline_mode_mgr& offline_mode_mgr::instance() {
  static offline_mode_mgr mgr;
  return mgr;
}

bool offline_mode_mgr::is_enable() const {
  if (pending_) return false;
  if (ns_popup::popup_mgr::instance().is_show(ns_popup::popup_enum::index::OFFLINE_MODE_RESULT)) return false;
  return ns_ad::ad_watch_mgr::instance().is_cooltime_ok(ns_ad::ad_enum::index::OFFLINE_MODE_REWARD_2X, false);
}

// The stats are refreshed before the read so that DPS reflects the hero as it is now. A null
// result makes get_clear_sec return 0, which ends in no offer.
std::shared_ptr<number> offline_mode_mgr::get_hero_dps() const {
  const auto hero = ns_unit::hero::hero_mgr::instance().devo_info();
  if (!hero) return nullptr;
  hero->refresh_stat(ns_team::team_enum::team_type::MY_TEAM, true, true);
  const auto* stat = hero->stat();
  return stat ? stat->get_stat_value_infinity(ns_unit::stat_enum::index::DPS) : nullptr;
}

// The monster's table row and its level come from the same four place values. A missing row or a
// level below 1 gives null, and so no offer.
std::shared_ptr<number> offline_mode_mgr::get_monster_hp(int in_lv, int in_chapter, int in_stage, int in_wave) const {
  const ns_stage::stage_mgr& stages = ns_stage::stage_mgr::instance();
  ns_unit::monster::monster_mgr& monsters = ns_unit::monster::monster_mgr::instance();
  const auto row = monsters.get_data(stages.get_monster_index(in_lv, in_chapter, in_stage, in_wave));
  if (!row) return nullptr;
  const std::int64_t lv = stages.get_monster_lv(in_lv, in_chapter, in_stage, in_wave);
  if (lv < 1) return nullptr;
  return monsters.get_hp(row->type(), lv);
}

// HP 1000 at 300 damage per second is 3.33 s, cut to 3, plus 5 makes 8 s a clear. A kill in under
// a second still costs 5 s. Zero is the "no clear" answer, and callers must test for it before
// dividing by the result.
std::int64_t offline_mode_mgr::get_clear_sec(const number* in_hp, const number* in_dps) {
  if (!is_positive(in_hp) || !is_positive(in_dps)) return 0;
  const auto kill = lib_infinity_number::util_infinity_number::instance().divide(in_hp, in_dps);
  if (!kill) return 0;
  const std::optional<std::int64_t> sec = kill->real_value().truncate().to_int64();
  // A kill time beyond a day fits no clear into the time counted.
  if (!sec || *sec > MAX_SEC) return 0;
  return std::max<std::int64_t>(1, *sec + CLEAR_EXTRA_SEC);
}

stage_pay offline_mode_mgr::get_stage_pay(int in_lv, int in_chapter, int in_stage) const {
  ns_stage::stage_mgr& stages = ns_stage::stage_mgr::instance();
  stage_pay pay;
  if (auto gold = stages.get_gold(in_lv, in_chapter, in_stage)) {
    // The bonus is applied to a copy, so the number handed out by the stage manager keeps its
    // value. A ratio of 0.25 multiplies the gold by 1.25.
    pay.gold = std::make_shared<number>(*gold);
    const float ratio = ns_scene_game::game_data::calc_gold_add_ratio(ns_scene::scene_enum::index::GAME);
    if (ratio != 0.0f) pay.gold->multiply(1.0f + ratio, true);
  }
  pay.exp = stages.get_exp(in_lv, in_chapter, in_stage);
  pay.collection_index = stages.get_collection_index(in_lv, in_chapter);
  pay.collection_value = stages.get_collection_value(in_lv, in_chapter);
  pay.collection_prob = stages.get_collection_prob(in_lv, in_chapter);
  pay.stone_value = stages.get_equipment_stone_value(in_lv, in_chapter);
  pay.stone_prob = stages.get_equipment_stone_prob(in_lv, in_chapter);
  return pay;
}

// The gate comes first, so a showing popup, a running advert or a short absence costs no stat
// refresh or table lookup. False also covers an offer that could not be made and a popup that was
// not shown.
bool offline_mode_mgr::do_process(std::int64_t in_sec) {
  if (!is_enable() || in_sec < MIN_SEC) return false;
  const auto dps = get_hero_dps();
  const ns_stage::stage_info_mgr& place = ns_stage::stage_info_mgr::instance();
  const int lv = place.current_lv();
  const int chapter = place.current_chapter();
  const int stage = place.current_stage();
  const auto hp = get_monster_hp(lv, chapter, stage, place.current_wave());
  const std::optional<offer> o = make_offer(in_sec, hp.get(), dps.get(), get_stage_pay(lv, chapter, stage));
  return o && show_result_popup(o->sec, o->rewards);
}

// The minimum is tested on the raw seconds, and the day's cap is applied before the division. For
// 90000 s away at 8 s a clear, 86400 s are counted and 10800 clears paid, and the offer reports
// 86400. When no whole clear fits, make_reward_list returns null and there is no offer.
std::optional<offline_mode_mgr::offer> offline_mode_mgr::make_offer(std::int64_t in_sec, const number* in_hp,
                                                                    const number* in_dps, const stage_pay& in_pay,
                                                                    const roll& in_roll) {
  if (in_sec < MIN_SEC) return std::nullopt;
  const std::int64_t clear_sec = get_clear_sec(in_hp, in_dps);
  if (clear_sec < 1) return std::nullopt;
  const std::int64_t sec = std::clamp<std::int64_t>(in_sec, 0, MAX_SEC);
  list_ptr rewards = make_reward_list(in_pay, sec / clear_sec, in_roll);
  if (!rewards || !rewards->is_valid()) return std::nullopt;
  return offer{sec, std::move(rewards)};
}

// Uses in_sec as given; the day's cap belongs to make_offer. With 20 s at 8 s a clear, 2 clears
// are paid and the remaining 4 s are dropped.
offline_mode_mgr::list_ptr offline_mode_mgr::make_reward_list(int in_lv, int in_chapter, int in_stage, std::int64_t in_sec,
                                                              std::int64_t in_clear_sec) const {
  if (in_sec < 1 || in_clear_sec < 1) return nullptr;
  const std::int64_t plays = in_sec / in_clear_sec;
  if (plays < 1) return nullptr;
  return make_reward_list(get_stage_pay(in_lv, in_chapter, in_stage), plays);
}

// A product too large for 64 bits is held at the maximum before halving. A total of 5 halves to 2,
// already even, and stays; a total of 7 halves to 3, which is odd, and becomes 4.
std::int64_t offline_mode_mgr::offline_exp(std::int64_t in_exp, std::int64_t in_plays) {
  if (in_exp < 1 || in_plays < 1) return 0;
  std::int64_t total = 0;
  if (__builtin_mul_overflow(in_exp, in_plays, &total)) total = std::numeric_limits<std::int64_t>::max();
  // Half, a half rounded to the even neighbour.
  const std::int64_t half = total / 2;
  return (total % 2 == 1 && half % 2 == 1) ? half + 1 : half;
}

// Gold and experience are computed in one step for all clears and halved, while cards and stones
// are rolled clear by clear and paid in full. The list can come back without items, so callers
// check is_valid as well as null.
offline_mode_mgr::list_ptr offline_mode_mgr::make_reward_list(const stage_pay& in_pay, std::int64_t in_plays,
                                                              const roll& in_roll) {
  if (in_plays < 1) return nullptr;
  auto out = std::make_shared<ns_reward::reward_data_list>();
  if (is_positive(in_pay.gold.get())) {
    // Works on a copy, leaving in_pay unchanged. A pay of 100 over 10 clears gives 1000, halved to
    // 500.
    number gold(in_pay.gold.get());
    gold.multiply(decimal(in_plays), true);
    gold.multiply(BUFF_RATIO, true);
    out->add_item(reward_type::GOODS, static_cast<int>(goods::GOLD), &gold);
  }
  if (const std::int64_t exp = offline_exp(in_pay.exp, in_plays); exp > 0) out->add_item(reward_type::EXP, 0, exp);
  const util_mgr& u = util_mgr::instance();
  const auto draw = [&](float in_prob) { return in_roll ? in_roll(in_prob) : u.is_random_prob_ok(in_prob); };
  std::int64_t cards = 0;
  std::int64_t stones = 0;
  // Each clear rolls the card first and the stone second, an order that a supplied in_roll can
  // count on. Through make_offer a clear lasts at least 5 s, so the loop runs at most 17280 times.
  for (std::int64_t i = 0; i < in_plays; ++i) {
    if (draw(in_pay.collection_prob)) ++cards;
    if (draw(in_pay.stone_prob)) ++stones;
  }
  // The default index of -1 means the stage has no card. Three hits at a value of 2 add 6 cards as
  // one item.
  if (cards > 0 && in_pay.collection_index >= 0 && in_pay.collection_value > 0) {
    out->add_item(reward_type::COLLECTION, in_pay.collection_index, cards * in_pay.collection_value);
  }
  if (stones > 0 && is_positive(in_pay.stone_value.get())) {
    number stone(in_pay.stone_value.get());
    stone.multiply(decimal(stones), true);
    out->add_item(reward_type::GOODS, static_cast<int>(goods::EQUIPMENT_STONE), &stone);
  }
  return out;
}

// Gold was halved in the base offer, so doubling brings it back to the full pay of the counted
// clears. Null or invalid items are skipped and stay as they are.
offline_mode_mgr::list_ptr offline_mode_mgr::make_buff_reward(const ns_reward::reward_data_list* in_list) {
  if (!in_list) return nullptr;
  auto out = std::make_shared<ns_reward::reward_data_list>(in_list);
  for (const auto& item : out->items()) {
    if (!item || !item->is_valid()) continue;
    // An item carries its amount either as a big number or as a 64-bit value, and the doubling has
    // to go to the one in use. The 64-bit case stops at the maximum instead of overflowing.
    if (item->has_value_infinity()) {
      item->value_infinity()->multiply(decimal(2), true);
    } else {
      std::int64_t doubled = 0;
      if (__builtin_mul_overflow(item->value(), std::int64_t{2}, &doubled)) doubled = std::numeric_limits<std::int64_t>::max();
      item->set_value(doubled);
    }
  }
  return out;
}

bool offline_mode_mgr::show_result_popup(std::int64_t in_sec, const list_ptr& in_list) const {
  if (in_sec < 1 || !in_list || !in_list->is_valid()) return false;
  return ns_popup::popup_mgr::instance().show(ns_popup::popup_enum::index::OFFLINE_MODE_RESULT,
                                              ns_popup::popup::with(result::result_params{in_sec, in_list}));
}

bool offline_mode_mgr::start_doubled_watch(std::int64_t in_sec, const list_ptr& in_base) {
  if (!in_base || !in_base->is_valid()) return false;
  // Kept before the start: a watch granted at once ends inside it.
  pending_ = offer{in_sec, std::make_shared<ns_reward::reward_data_list>(in_base.get())};
  const bool started = ns_ad::ad_watch_mgr::instance().ad_watch_start(ns_ad::ad_enum::index::OFFLINE_MODE_REWARD_2X,
                                                                       make_buff_reward(in_base.get()), true);
  // Without this, a failed start would leave pending_ set and is_enable would go on refusing
  // offers.
  if (!started) pending_.reset();
  return started;
}

void offline_mode_mgr::onAdWatchFinished(ns_ad::ad_enum::index in_type, bool in_is_granted) {
  if (in_type != ns_ad::ad_enum::index::OFFLINE_MODE_REWARD_2X || !pending_) return;
  // Moving the offer out leaves the optional still engaged, so the reset after it is what lets
  // is_enable pass again. It comes before the popup is shown, and a granted watch simply drops the
  // base offer.
  const offer base = std::move(*pending_);
  pending_.reset();
  // Unpaid, the base offer is the player's still.
  if (!in_is_granted) show_result_popup(base.sec, base.rewards);
}

}  // namespace ns_offline_mode
