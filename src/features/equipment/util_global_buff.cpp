/*
 * Gathers the abilities that a side's equipment gives in a battle scene and hands them to the
 * shared buff part. collect adds the owned items first and the worn set second;
 * refresh_global_buff passes that list to rebuild and raises the stat refresh only if rebuild
 * accepted it.
 */
#include "src/features/equipment/util_global_buff.h"

#include "src/model/battle/unit/unit_mgr.h"
#include "src/features/equipment/equipment_info_mgr.h"
#include "src/features/equipment_equip/equipment_equip_info_mgr.h"

namespace ns_equipment {

using ns_global_buff::global_buff_mgr;

global_buff_mgr::ability_list util_global_buff::collect(global_buff_mgr::scene in_scene, global_buff_mgr::team in_team) {
  global_buff_mgr::ability_list out;
  const auto append = [&out](const equipment_info::ability_list_ptr& in_list) {
    if (in_list) out.insert(out.end(), in_list->begin(), in_list->end());
  };
  const equipment_info_mgr* owned = equipment_info_mgr::get_info_mgr(in_team);
  if (!owned) return out;
  for (equipment_enum::type t : owned->index_list()) {
    const equipment_info_struct* items = owned->get_item(t);
    if (!items) continue;
    for (int index : items->index_list()) {
      // Owning is enough here, worn or not. A worn item therefore counts twice, with its have
      // abilities here and its equip abilities below.
      if (const auto item = items->get_info_using_equipment_index(index)) append(item->ability_have_list());
    }
  }
  const auto* sets = ns_equipment_equip::equipment_equip_info_mgr::get_info_mgr(in_team);
  const auto* set = sets ? sets->get_equip_info(in_scene, -1) : nullptr;
  // Without a set the have abilities gathered so far are still returned.
  if (!set) return out;
  for (equipment_enum::type t : {equipment_enum::type::WEAPON, equipment_enum::type::ACCESSORY,
                                 equipment_enum::type::ARMOR}) {
    const int index = set->get_equipment_index(t);
    // A negative index is a slot with nothing in it. An index the side does not own finds no item
    // and adds nothing.
    if (const auto item = index >= 0 ? owned->get_info(index) : nullptr) append(item->ability_equip_list());
  }
  return out;
}

bool util_global_buff::refresh_global_buff(global_buff_mgr::scene in_scene, global_buff_mgr::team in_team,
                                           bool in_need_dispatch, bool in_is_force) {
  if (in_scene == global_buff_mgr::scene::NONE || in_team == global_buff_mgr::team::NONE) return false;
  if (!rebuild(in_scene, in_team, in_is_force, collect(in_scene, in_team))) return false;
  if (in_need_dispatch) ns_unit::unit_mgr::instance().dispatch_refresh_stat();
  return true;
}

}  // namespace ns_equipment
