/*
 * Carries out the trophy rules on top of the table and the player's store. A level-up takes cards
 * and raises the level in try_levelup; its callers then save, announce the change through
 * event_refresh and rebuild the buff part from the abilities of the owned trophies. The refund
 * turns cards that can no longer buy levels into star stones. Refusals travel as result codes
 * until set_fail turns them into notices.
 */
#include "src/features/trophy/trophy_mgr.h"

#include <algorithm>
#include <any>
#include <string>
#include <vector>

#include "src/framework/loader/atlas_mgr.h"
#include "src/services/app/notice/notice_mgr.h"
#include "src/services/app/popup/popup.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/services/app/scene/scene_mgr.h"
#include "src/services/app/sound/sound_helper.h"
#include "src/model/battle/rules/ability/ability_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/services/game/timer.h"
#include "src/features/mission/mission/mission_info_mgr.h"
#include "src/features/trophy/local_data.h"
#include "src/features/trophy/trophy_info_mgr.h"
#include "src/services/save/save_data_mgr.h"
#include "src/model/player/user_info_mgr.h"

namespace ns_trophy {

trophy_mgr& trophy_mgr::instance() {
  static trophy_mgr mgr;
  return mgr;
}

bool trophy_mgr::dispatch_refresh(int in_trophy_index, bool in_is_direct) {
  if (event_refresh.empty()) return false;
  ns_timer::timer* timer = ns_timer::timer::instance();
  // Without a timer nothing could run the deferred call, so the event is raised at once.
  if (in_is_direct || !timer) return event_refresh.raise(in_trophy_index);
  auto list = std::make_shared<std::vector<std::any>>(std::vector<std::any>{in_trophy_index});
  return timer->start(
      ns_timer::timer_enum::type::DELAY_REFRESH_TROPHY, 1,
      [](const obj_list& in_list) {
        if (!in_list || in_list->empty()) return;
        // The pointer form of any_cast gives null on another type instead of throwing, so the
        // index has to be stored in the list as a plain int.
        if (const int* index = std::any_cast<int>(&in_list->front())) trophy_mgr::instance().event_refresh.raise(*index);
      },
      list, true);
}

std::shared_ptr<trophy_data> trophy_mgr::get_data(int in_trophy_index) const {
  if (in_trophy_index < 0) return nullptr;
  return local_data::instance().get_data_using_index(in_trophy_index);
}

engine::sprites::sprite_ptr trophy_mgr::get_pic(const trophy_data* in_data) const {
  if (!in_data) return nullptr;
  // The sprite name is the bare index: trophy 12 uses the sprite "12".
  return ns_atlas::atlas_mgr::instance().get_sprite(ns_atlas::atlas_enum::type::TROPHY_PIC,
                                                    std::to_string(in_data->index));
}

std::string trophy_mgr::str_star(int in_star) {
  return lang_mgr::fill_placeholder(lang_mgr::instance().get_text("TROPHY_STAR"), 0, std::to_string(in_star));
}

bool trophy_mgr::show_manage(manage::manage_type in_tab) const {
  return ns_popup::popup_mgr::instance().show(ns_popup::popup_enum::index::TROPHY_MANAGE,
                                              ns_popup::popup::with(manage::manage_params{in_tab}));
}

bool trophy_mgr::show_overview(int in_trophy_index) const {
  if (in_trophy_index < 0) return false;
  using index = ns_popup::popup_enum::index;
  // Ownership is looked up at the moment of the call and decides which of the two popups opens;
  // both take the same parameters.
  const index which = trophy_info_mgr_my::instance().get_item(in_trophy_index) ? index::TROPHY_OVERVIEW_HAVE
                                                                                : index::TROPHY_OVERVIEW;
  return ns_popup::popup_mgr::instance().show(which, ns_popup::popup::with(overview_params{in_trophy_index}));
}

bool trophy_mgr::show_refund_popup(std::int64_t in_amount) const {
  if (in_amount <= 0) return false;
  return ns_popup::popup_mgr::instance().show(ns_popup::popup_enum::index::TROPHY_REFUND,
                                              ns_popup::popup::with(refund_params{in_amount}));
}

// --- levels ---

std::shared_ptr<ns_ability::ability_stat_data> trophy_mgr::calc_ability(const trophy_data* in_data, int in_lv) const {
  if (!in_data || !in_data->ability_stat_defaul_data || in_lv < 1) return nullptr;
  return ns_ability::ability_mgr::instance().calc_stat(in_data->ability_stat_defaul_data.get(), in_lv, true, false);
}

std::int64_t trophy_mgr::get_cost(const trophy_info* in_info) {
  if (!in_info || in_info->is_lv_max() || in_info->lv() < 1) return -1;
  // The price climbs with the current level and stays at 5 from level 5 on: going from level 1 to
  // 7 takes 1 + 2 + 3 + 4 + 5 + 5 = 20 cards.
  return std::clamp<std::int64_t>(in_info->lv(), 1, 5);
}

trophy_mgr::result trophy_mgr::try_levelup(int in_trophy_index) {
  const auto owned = trophy_info_mgr_my::instance().get_item(in_trophy_index);
  if (!owned) return result::FAIL_UNKNOWN;
  if (owned->is_lv_max()) return result::FAIL_LV_MAX;
  const std::int64_t cost = get_cost(owned.get());
  if (cost <= 0) return result::FAIL_UNKNOWN;
  if (owned->count() < cost) return result::FAIL_COST;
  // Every check comes before this first write. The cost belongs to the old level, so it is fixed
  // before set_lv raises the level and recomputes the ability. Saving, refresh and buff rebuild
  // are left to the caller, which lets do_levelup_all do them once for many level-ups.
  owned->set_count(owned->count() - cost);
  owned->set_lv(owned->lv() + 1);
  ns_mission::mission::mission_info_mgr::instance().update_value(ns_mission::mission::mission_enum::index::LEVELUP_TROPHY,
                                                                 1);
  return result::OK;
}

bool trophy_mgr::do_levelup(int in_trophy_index, bool in_is_show_error, bool in_need_after_process) {
  const result outcome = try_levelup(in_trophy_index);
  if (outcome != result::OK) return in_is_show_error ? set_fail(outcome) : false;
  // A caller that passes false here has to save, refresh and rebuild the buff part itself.
  if (in_need_after_process) {
    trophy_info_mgr_my::instance().save(false);
    after_change(in_trophy_index, true);
  }
  return true;
}

bool trophy_mgr::do_levelup_all() {
  trophy_info_mgr& mine = trophy_info_mgr_my::instance();
  if (mine.count() == 0) return false;
  for (int key : mine.index_list()) {
    if (key < 0 || !mine.get_item(key)) continue;
    // The work happens in the loop condition, so the body is empty. A trophy at level 1 with 7
    // cards pays 1, 2 and 3, reaches level 4 with 1 card left and stops, because the next level
    // costs 4. Reaching the cap ends the loop too.
    for (int i = 0; i < LEVELUP_ALL_MAX && try_levelup(key) == result::OK; ++i) {
    }
  }
  mine.save(false);
  // The new levels reach the battle at once: a stale part would keep the old abilities until the
  // next rebuild of every part.
  refresh_global_buff(true);
  // Index -1 tells listeners that every trophy may have changed, so one event replaces one per
  // trophy.
  dispatch_refresh(-1, false);
  ns_sound::sound_helper::instance().play_effect_levelup();
  ns_notice::notice_mgr::instance().show_notice(lang_mgr::instance().get_text("LEVELUP_ALL_COMPLETE"));
  return true;
}

bool trophy_mgr::check_refund_max_lv() {
  trophy_info_mgr& mine = trophy_info_mgr_my::instance();
  // Remembers the trophies counted in the total, so that exactly these are emptied after the
  // payment.
  std::vector<std::shared_ptr<trophy_info>> paid;
  std::int64_t total = 0;
  for (int key : mine.index_list()) {
    const auto owned = mine.get_item(key);
    if (!owned || !owned->is_lv_max() || owned->count() <= 0) continue;
    // Adds with a ceiling: the comparison is made before the sum, so the total stops at INT64_MAX
    // instead of overflowing.
    total = owned->count() > INT64_MAX - total ? INT64_MAX : total + owned->count();
    paid.push_back(owned);
  }
  if (total == 0) return false;
  // 4 leftover cards pay 4 * 300 = 1200 star stones. The division tests beforehand whether the
  // product would overflow, and such a total pays INT64_MAX.
  const std::int64_t amount = total > INT64_MAX / REFUND_PER_CARD ? INT64_MAX : total * REFUND_PER_CARD;
  // The wallet first: the cards go only once their star stones are in it.
  if (!ns_user::user_info_mgr::instance().star_stone_add(amount, true, "trophy_refund")) return false;
  // With the counts at 0 the next check skips these trophies, so the same cards are not paid
  // twice.
  for (const auto& owned : paid) owned->set_count(0);
  mine.save(false);
  if (ns_save_data::save_data_mgr* saves = ns_save_data::save_data_mgr::instance()) saves->save_auto(true);
  show_refund_popup(amount);
  return true;
}

bool trophy_mgr::set_fail(result in_result) const {
  ns_notice::notice_mgr& notice = ns_notice::notice_mgr::instance();
  switch (in_result) {
    case result::FAIL_EMPTY: break;
    case result::FAIL_COST: notice.show_error_notice("CARD_SHORTAGE"); break;
    case result::FAIL_LV_MAX: notice.show_error_notice("MAX_LV_DESC"); break;
    default: notice.show_error_notice(""); break;
  }
  // The result is false in every case, so do_levelup can return this call directly as its own
  // refusal.
  return false;
}

// --- team-wide buff ---

bool trophy_mgr::refresh_global_buff(ns_scene::scene_enum::index in_scene, ns_team::team_enum::team_type in_team,
                                     bool in_need_force) {
  ns_global_buff::global_buff_mgr::ability_list abilities;
  // A side without a store leaves the list empty, and rebuild is still called with it. Trophies
  // whose ability is null are left out. set_lv replaces a trophy's ability pointer, so a list
  // gathered earlier does not follow later level changes.
  if (const trophy_info_mgr* roster = trophy_info_mgr::get_info_mgr(in_team)) {
    for (int key : roster->index_list()) {
      if (const auto info = roster->get_item(key); info && info->ability()) abilities.push_back(info->ability());
    }
  }
  return util_global_buff_.rebuild(in_scene, in_team, in_need_force, abilities);
}

bool trophy_mgr::refresh_global_buff(bool in_is_force) {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  // Without a scene manager the rebuild is made for scene GAME.
  const auto scene = scenes ? scenes->current_battle_scene_index() : ns_scene::scene_enum::index::GAME;
  return refresh_global_buff(scene, ns_team::team_enum::team_type::MY_TEAM, in_is_force);
}

void trophy_mgr::after_change(int in_trophy_index, bool in_is_direct) {
  // The refresh goes first: when it is direct, listeners run before the buff part is rebuilt, so
  // they can read the trophy's new level and ability but not yet the new team-wide part.
  dispatch_refresh(in_trophy_index, in_is_direct);
  refresh_global_buff(true);
}

}  // namespace ns_trophy
