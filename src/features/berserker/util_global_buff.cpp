/*
 * Rebuilds one side's berserker buff for a scene: the old part is emptied, then the ability of the
 * currently equipped form is added if the side owns that form.
 */
#include "src/features/berserker/util_global_buff.h"

#include "src/model/battle/objects/global_buff/global_buff_mgr.h"
#include "src/model/battle/unit/unit_mgr.h"
#include "src/features/berserker/berserker_info_mgr.h"
#include "src/features/berserker_equip/berserker_equip_info_mgr.h"

namespace ns_berserker {

bool util_global_buff::refresh_global_buff(scene_index in_scene, team_type in_team, bool in_is_force) {
  if (in_scene == scene_index::NONE || in_team == team_type::NONE) return false;
  if (!check_refresh(in_scene, in_is_force)) return false;
  ns_global_buff::global_buff_mgr& store = ns_global_buff::global_buff_mgr::instance();
  // Emptied before adding, so a swapped or lost form leaves no ability behind and a forced rebuild
  // does not stack the same one twice.
  store.reset_part(in_team, in_scene, PART_TYPE);
  const auto form = ns_berserker_equip::berserker_equip_info_mgr::get_info_mgr(in_team).get_berserker_index(in_scene, -1);
  const auto owned = berserker_info_mgr::get_item(in_team, form);
  const bool has_form = owned && owned->lv() > 0;
  if (has_form) {
    if (const auto ability = owned->ability()) store.add(in_scene, PART_TYPE, ability.get(), in_team, -1);
  }
  // Whether the part gained an ability or lost one, the units' stats are stale now.
  ns_unit::unit_mgr::instance().reset_did_refresh_stat();
  // Reports the form, not the ability: an owned form that gives no ability still answers true.
  return has_form;
}

}  // namespace ns_berserker
