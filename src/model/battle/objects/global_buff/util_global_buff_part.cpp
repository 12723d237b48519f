/*
 * Replaces one part of the buff store for a scene and side, once the arguments and then the
 * per-scene built flag allow it.
 */
#include "src/model/battle/objects/global_buff/util_global_buff_part.h"

#include "src/model/battle/unit/unit_mgr.h"

namespace ns_global_buff {

bool util_global_buff_part::rebuild(global_buff_mgr::scene in_scene, global_buff_mgr::team in_team, bool in_is_force,
                                    const global_buff_mgr::ability_list& in_abilities) {
  if (in_scene == global_buff_mgr::scene::NONE || in_team == global_buff_mgr::team::NONE) return false;
  if (!check_refresh(in_scene, in_is_force)) return false;
  global_buff_mgr& store = global_buff_mgr::instance();
  // Emptied first, so that a repeated rebuild replaces the earlier entries instead of adding to
  // them.
  store.reset_part(in_team, in_scene, part_);
  store.add_using_list(in_scene, part_, &in_abilities, in_team, -1);
  ns_unit::unit_mgr::instance().reset_did_refresh_stat();
  return true;
}

}  // namespace ns_global_buff
