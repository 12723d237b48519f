/*
 * Turns a plan of stat points into growth levels, and resets those levels. do_growth totals the
 * plan, checks it against the caps, takes the points from the wallet and only then raises levels.
 * reset_growth takes its price, clears the levels and either pays the price back when clearing
 * fails or sets the stat points from the hero's level. Both end in after_change, which refreshes
 * the buffs before it tells the hero screens.
 */
#include "src/model/battle/unit/hero/util_growth.h"

#include <map>

#include "src/services/app/notice/notice_mgr.h"
#include "src/services/app/sound/sound_helper.h"
#include "src/model/battle/unit/hero/hero_growth_info_mgr.h"
#include "src/model/battle/unit/hero/hero_mgr.h"
#include "src/services/game/game_event_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/model/player/user_info_mgr.h"

namespace ns_unit::hero {

namespace {

using growth_index = hero_enum::growth_index;

hero_growth_info_mgr& roster() { return hero_growth_info_mgr_my::instance(); }

// The growth level the stat would reach; false past the row's cap or the 64-bit range.
bool fits_cap(growth_index in_index, std::int64_t in_points) {
  const std::shared_ptr<hero_growth_data> row = get_stat_row(in_index);
  if (!row) return false;
  // A cap below 1 means the stat has no cap.
  if (row->max_lv() < 1) return true;
  std::int64_t next = 0;
  // The overflow test comes first, so next is compared only when it holds a true sum. With a cap
  // of 100, level 95 takes 5 more points but not 6.
  return !__builtin_add_overflow(roster().get_level(in_index), in_points, &next) && next <= row->max_lv();
}

// After a change of growth levels: the team-wide buffs and the hero screens.
void after_change(bool in_is_direct) {
  hero_mgr& heroes = hero_mgr::instance();
  heroes.refresh_global_buff(true, true, false);
  heroes.dispatch_refresh(hero_enum::index::DEVO, in_is_direct);
  heroes.dispatch_growth_refresh(true);
  heroes.dispatch_stat_refresh(nullptr);
}

}  // namespace

std::int64_t util_growth::get_total_stat_point(const plan* in_plan) {
  if (!in_plan || in_plan->empty()) return -1;
  std::int64_t total = 0;
  for (const hero_growth_set_data& line : *in_plan) {
    // Each accepted line adds at least 1, so a valid plan totals above 0 and -1 cannot be mistaken
    // for a sum.
    if (line.use_value() <= 0 || __builtin_add_overflow(total, line.use_value(), &total)) return -1;
  }
  return total;
}

bool util_growth::check_exception_internal(const hero_growth_set_data& in_line) {
  return in_line.use_value() <= 0 || !fits_cap(in_line.index(), in_line.use_value());
}

bool util_growth::check_exception(const plan* in_plan) {
  if (!in_plan || in_plan->empty()) return true;
  std::map<growth_index, std::int64_t> per_stat;
  for (const hero_growth_set_data& line : *in_plan) {
    if (check_exception_internal(line)) return true;
    std::int64_t& sum = per_stat[line.index()];
    if (__builtin_add_overflow(sum, line.use_value(), &sum)) return true;
  }
  // Lines that fit one by one can still pass the cap together. At level 90 with a cap of 100, two
  // lines of 6 each reach 96 alone, but their sum of 12 would reach 102 and the plan is refused.
  for (const auto& [index, points] : per_stat) {
    if (!fits_cap(index, points)) return true;
  }
  return false;
}

bool util_growth::do_growth(const plan* in_plan) {
  const std::int64_t total = get_total_stat_point(in_plan);
  if (total <= 0) return false;
  if (check_exception(in_plan)) {
    ns_notice::notice_mgr::instance().show_error_notice("");
    return false;
  }
  // The points are taken once for the whole plan, after every check and before the first level is
  // raised.
  if (!ns_user::user_info_mgr::instance().stat_point_sub(total, true, "growth")) return false;
  // Lines are applied one at a time and not merged, so a stat named twice is raised twice and
  // reported in two events.
  for (const hero_growth_set_data& line : *in_plan) {
    roster().add_item(line.index(), true);
    roster().add_level(line.index(), line.use_value());
    game_event_mgr::instance().dispatch_hero_growth(static_cast<int>(line.index()), line.use_value());
  }
  after_change(true);
  ns_sound::sound_helper::instance().play_effect_levelup();
  ns_notice::notice_mgr::instance().show_notice(lang_mgr::instance().get_text("HERO_GROWTH_SUCC_NOTI"));
  return true;
}

bool util_growth::reset_growth() {
  auto& notices = ns_notice::notice_mgr::instance();
  const std::shared_ptr<hero_info> hero = hero_mgr::instance().devo_info();
  // A missing hero counts as 0 points and is refused just below. This number later replaces the
  // stat point balance through set_goods, so unspent points are not added on top.
  const std::int64_t points = hero ? std::int64_t{hero_enum::STAT_POINT_ADD_LEVELUP} * hero->lv() : 0;
  if (points <= 0) {
    notices.show_error_notice("");
    return false;
  }
  // Asked before the price is taken, so a player with no growth to reset pays nothing.
  if (!roster().is_levelup_item_exist()) {
    notices.show_error_notice("HERO_GROWTH_RESET_ERROR_NONE");
    return false;
  }
  auto& wallet = ns_user::user_info_mgr::instance();
  if (!wallet.sub_goods(hero_enum::GROWTH_RESET_GOODS_TYPE, std::int64_t{hero_enum::GROWTH_RESET_COST}, true, true,
                        "growth_reset")) {
    return false;
  }
  // The price is already paid here, so a failed reset hands the same amount back before reporting
  // the error.
  if (!roster().reset_level()) {
    wallet.add_goods(hero_enum::GROWTH_RESET_GOODS_TYPE, std::int64_t{hero_enum::GROWTH_RESET_COST}, true,
                     "growth_reset");
    notices.show_error_notice("");
    return false;
  }
  // The points every level so far granted, the first level's included, as the reset always gave.
  wallet.set_goods(ns_goods::goods_enum::goods_type::STAT_POINT, points, "growth_reset");
  after_change(false);
  return true;
}

}  // namespace ns_unit::hero
