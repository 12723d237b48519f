/*
 * Applies the collection rules on top of two sources: the table rows from local_data and the held
 * entries in collection_info_mgr. A level-up goes through try_levelup, which changes the entry and
 * reports the mission; the public callers then save, rebuild the buff part and announce the
 * change. The buff part is built from the abilities cached in the entries, so a new level reaches
 * the battle only once refresh_global_buff has run.
 */
#include "src/features/collection/collection_mgr.h"

#include <any>
#include <vector>

#include "src/services/app/notice/notice_mgr.h"
#include "src/services/app/popup/popup.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/services/app/scene/scene_mgr.h"
#include "src/services/app/sound/sound_helper.h"
#include "src/model/battle/rules/ability/ability_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/services/game/timer.h"
#include "src/features/mission/mission/mission_info_mgr.h"

#include <string>

#include "src/framework/loader/atlas_mgr.h"
#include "src/features/collection/collection_info_mgr.h"
#include "src/features/collection/collection_popup_params.h"
#include "src/features/collection/local_data.h"
#include "src/features/trophy/trophy_mgr.h"

namespace ns_collection {

collection_mgr& collection_mgr::instance() {
  static collection_mgr mgr;
  return mgr;
}

bool collection_mgr::dispatch_refresh(collection_enum::index in_index, bool in_is_direct) {
  if (event_refresh.empty()) return false;
  ns_timer::timer* timer = ns_timer::timer::instance();
  // Without a timer a deferred request is raised at once, so it is not lost.
  if (in_is_direct || !timer) return event_refresh.raise(in_index);
  auto list = std::make_shared<std::vector<std::any>>(std::vector<std::any>{in_index});
  return timer->start(
      ns_timer::timer_enum::type::DELAY_REFRESH_COLLECTION, 1,
      [](const obj_list& in_list) {
        if (!in_list || in_list->empty()) return;
        // The pointer form of any_cast gives null for another type instead of throwing, so an
        // unexpected payload raises nothing.
        if (const auto* index = std::any_cast<collection_enum::index>(&in_list->front())) {
          collection_mgr::instance().event_refresh.raise(*index);
        }
      },
      list, true);
}

std::shared_ptr<ns_ability::ability_stat_data> collection_mgr::calc_ability(const collection_data* in_data,
                                                                            int in_lv) const {
  if (!in_data || !in_data->ability_stat_default_data || in_lv < 1) return nullptr;
  return ns_ability::ability_mgr::instance().calc_stat(in_data->ability_stat_default_data.get(), in_lv, true, false);
}

// Pays for and applies one level, with every check made before the first change. It neither saves
// nor refreshes, which lets do_levelup_all call it many times and do that work once; each caller
// has to see to it.
collection_mgr::result collection_mgr::try_levelup(collection_enum::index in_index) {
  const auto entry = collection_info_mgr_my::instance().get_item(in_index);
  if (!entry || !get_data(in_index)) return result::FAIL_UNKNOWN;
  if (entry->is_lv_max()) return result::FAIL_LV_MAX;
  const std::int64_t cost = get_levelup_cost(in_index, entry->lv());
  if (cost <= 0) return result::FAIL_UNKNOWN;
  if (entry->count() < cost) return result::FAIL_COST;
  // The cost was read at the old level, so it is taken before the level goes up. With 12 copies
  // and a cost of 5, the entry keeps 7.
  entry->set_count(entry->count() - cost);
  entry->set_lv(entry->lv() + 1);
  ns_mission::mission::mission_info_mgr::instance().update_value(
      ns_mission::mission::mission_enum::index::LEVELUP_COLLECTION, 1);
  return result::SUCC;
}

// Without in_is_after_process a success changes only the entry and the mission count; the save,
// the buff rebuild and the refresh are then left to the caller.
bool collection_mgr::do_levelup(collection_enum::index in_index, bool in_is_show_error, bool in_is_after_process) {
  const result outcome = try_levelup(in_index);
  if (outcome != result::SUCC) return in_is_show_error ? set_fail(outcome) : false;
  if (in_is_after_process) {
    collection_info_mgr_my::instance().save(false);
    // The rebuild comes before the direct refresh, so listeners already find the new buffs in
    // place.
    refresh_global_buff(true);
    dispatch_refresh(in_index, true);
  }
  return true;
}

bool collection_mgr::do_levelup_all() {
  collection_info_mgr& mine = collection_info_mgr_my::instance();
  if (mine.count() == 0) return false;
  for (collection_enum::index key : mine.index_list()) {
    // The work is in the condition: the loop ends at the first refusal. With count_start 2,
    // count_add 1 and 10 copies at level 0, it pays 2, 3 and 4, then stops at level 3 with 1 copy
    // left, as the next level costs 5.
    for (int i = 0; i < LEVELUP_ALL_MAX && try_levelup(key) == result::SUCC; ++i) {
    }
  }
  mine.save(false);
  // The new levels reach the battle at once rather than at the next rebuild of every part.
  refresh_global_buff(true);
  dispatch_refresh(collection_enum::index::NONE, false);
  ns_sound::sound_helper::instance().play_effect_levelup();
  ns_notice::notice_mgr::instance().show_notice(lang_mgr::instance().get_text("LEVELUP_ALL_COMPLETE"));
  return true;
}

bool collection_mgr::set_fail(result in_result) const {
  ns_notice::notice_mgr& notice = ns_notice::notice_mgr::instance();
  switch (in_result) {
    case result::FAIL_EMPTY: break;
    case result::FAIL_COST: notice.show_error_notice("INGREDIENT_NOT_ENOUGH"); break;
    case result::FAIL_LV_MAX: notice.show_error_notice("MAX_LV_DESC"); break;
    default: notice.show_error_notice(""); break;
  }
  return false;
}

bool collection_mgr::show_manage() const {
  return ns_trophy::trophy_mgr::instance().show_manage(ns_trophy::manage::manage_type::COLLECTION);
}

bool collection_mgr::show_overview(collection_enum::index in_index) const {
  if (in_index == collection_enum::index::NONE) return false;
  return ns_popup::popup_mgr::instance().show(ns_popup::popup_enum::index::COLLECTION_OVERVIEW,
                                              ns_popup::popup::with(overview_params{in_index}));
}

bool collection_mgr::refresh_global_buff(bool in_is_force) {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  // Falls back to GAME while there is no scene manager, so the rebuild still has a scene to work
  // for.
  const auto scene = scenes ? scenes->current_battle_scene_index() : ns_scene::scene_enum::index::GAME;
  return refresh_global_buff(scene, ns_team::team_enum::team_type::MY_TEAM, in_is_force);
}

std::shared_ptr<collection_data> collection_mgr::get_data(collection_enum::index in_index) const {
  return local_data::instance().get_data_using_index(static_cast<int>(in_index));
}

std::int64_t collection_mgr::get_levelup_cost(collection_enum::index in_index, int in_lv) const {
  auto row = get_data(in_index);
  if (!row || in_lv < 0) return -1;
  // A negative max_lv means no cap, which is also what a table record without that key gives.
  if (row->max_lv >= 0 && in_lv >= row->max_lv) return -1;
  if (row->count_start < 1 || row->count_add < 1) return -1;
  // Widened to 64 bits before multiplying, so large row values do not overflow int. With
  // count_start 5 and count_add 3, rising from level 4 costs 5 + 3 x 4 = 17.
  return std::int64_t{row->count_start} + std::int64_t{row->count_add} * in_lv;
}

engine::sprites::sprite_ptr collection_mgr::get_pic(const collection_data* in_data) const {
  if (!in_data || static_cast<int>(in_data->index) < 0) return nullptr;
  return ns_atlas::atlas_mgr::instance().get_sprite(ns_atlas::atlas_enum::type::COLLECTION_PIC,
                                                    std::to_string(static_cast<int>(in_data->index)));
}

bool collection_mgr::refresh_global_buff(ns_scene::scene_enum::index in_scene, ns_team::team_enum::team_type in_team,
                                         bool in_need_force) {
  ns_global_buff::global_buff_mgr::ability_list abilities;
  if (const collection_info_mgr* roster = collection_info_mgr::get_info_mgr(in_team)) {
    for (collection_enum::index key : roster->index_list()) {
      const auto info = roster->get_item(key);
      // Entries still at level 0 hold copies but grant nothing, so they are left out.
      if (info && info->lv() >= 1 && info->ability()) abilities.push_back(info->ability());
    }
  }
  // A side without a store still gets here, with an empty list.
  return util_global_buff_.rebuild(in_scene, in_team, in_need_force, abilities);
}

}  // namespace ns_collection
