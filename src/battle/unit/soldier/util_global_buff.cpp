/*
 * Rebuilds the team-wide buffs that a side's soldiers give in one scene: the soldiers' part of the
 * store is emptied, refilled from each owned soldier's abilities at its level, and then the stats
 * are marked stale and the screens told.
 */
#include "src/battle/unit/soldier/util_global_buff.h"

#include "src/battle/objects/global_buff/global_buff_mgr.h"
#include "src/battle/objects/global_buff/util_global_buff_part.h"
#include "src/battle/rules/ability/ability_mgr.h"
#include "src/battle/unit/hero/hero_mgr.h"
#include "src/battle/unit/soldier/soldier_info_mgr.h"
#include "src/battle/unit/soldier/soldier_mgr.h"

namespace ns_unit::soldier {

bool util_global_buff::refresh_global_buff(scene_index in_scene, team_type in_team, bool in_need_dispatch,
                                           bool in_is_force, bool) {
  if (in_scene == scene_index::NONE || in_team == team_type::NONE) return false;
  if (!check_refresh(in_scene, in_is_force)) return false;
  auto& store = ns_global_buff::global_buff_mgr::instance();
  // Emptying first keeps repeated refreshes from stacking the same buffs. A team without a roster
  // ends with this part empty, and the call still returns true.
  store.reset_part(in_team, in_scene, PART_TYPE);
  if (const soldier_info_mgr* roster = soldier_info_mgr::get_info_mgr(in_team)) {
    for (soldier_enum::index key : roster->index_list()) {
      const auto info = roster->get_item(key);
      if (!info || !info->soldier_data()) continue;
      const auto abilities = ns_ability::ability_mgr::instance().calc_stat(&info->soldier_data()->ability_have_list,
                                                                           info->lv(), true, false);
      store.add_using_list(in_scene, PART_TYPE, abilities.get(), in_team, -1);
    }
  }
  // Comes before the dispatches, so even a listener called at once finds the stats already marked.
  ns_global_buff::util_global_buff_part::mark_stat_stale();
  if (in_need_dispatch) {
    // NONE addresses all heroes, and below all soldiers, since a team-wide buff is not tied to one
    // unit.
    ns_unit::hero::hero_mgr::instance().dispatch_refresh(ns_unit::hero::hero_enum::index::NONE, false);
    soldier_mgr::instance().dispatch_refresh(soldier_enum::index::NONE, false);
  }
  return true;
}

}  // namespace ns_unit::soldier
