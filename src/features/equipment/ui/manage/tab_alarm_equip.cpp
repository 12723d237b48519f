/*
 * Decides whether a tab shows its red dot and redraws it when equipment or equipped items change.
 * The subclasses supply only the type; alarm_count turns the static check into 1 or 0. Both
 * handlers ignore their arguments and call refresh, since the answer is worked out anew from the
 * current scene, the equipped index and the owned count.
 */
#include "src/features/equipment/ui/manage/tab_alarm_equip.h"

#include "src/services/app/scene/scene_mgr.h"
#include "src/features/equipment/equipment_info_mgr.h"
#include "src/features/equipment/equipment_info_struct.h"
#include "src/features/equipment/equipment_mgr.h"
#include "src/features/equipment_equip/equipment_equip_info_mgr.h"
#include "src/features/equipment_equip/equipment_equip_mgr.h"

namespace ns_equipment::manage {

bool tab_alarm_equip::add_event() {
  if (!alarm::add_event()) return false;
  equipment_mgr::instance().event_refresh.add(this, &tab_alarm_equip::onEquipmentRefresh);
  ns_equipment_equip::equipment_equip_mgr::instance().event_refresh.add(this, &tab_alarm_equip::onEquipmentEquipRefresh);
  return true;
}

bool tab_alarm_equip::remove_event() {
  if (!alarm::remove_event()) return false;
  equipment_mgr::instance().event_refresh.remove(this, &tab_alarm_equip::onEquipmentRefresh);
  ns_equipment_equip::equipment_equip_mgr::instance().event_refresh.remove(this,
                                                                          &tab_alarm_equip::onEquipmentEquipRefresh);
  return true;
}

bool tab_alarm_equip::is_equipment_equip_enable(equipment_enum::type in_type) {
  if (in_type == equipment_enum::type::NONE) return false;
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  const auto scene = scenes ? scenes->current_scene_index() : ns_scene::scene_enum::index::NONE;
  const auto* equip = ns_equipment_equip::equipment_equip_info_mgr::get_info_mgr(ns_team::team_enum::team_type::MY_TEAM);
  // An index of 0 or more means the slot is filled. With -1 equipped and two items owned the check
  // goes on and ends true; with index 0 equipped it stops here. Without the team's equip info
  // there is no dot either.
  if (!equip || equip->get_equipment_index(scene, -1, in_type) >= 0) return false;
  const equipment_info_struct* owned = equipment_info_mgr_my::instance().get_item(in_type);
  return owned && owned->count() > 0;
}

void tab_alarm_equip::onEquipmentRefresh(int in_equipment_index) {
  (void)in_equipment_index;
  refresh();
}

void tab_alarm_equip::onEquipmentEquipRefresh(ns_scene::scene_enum::index in_scene_index, int in_set_index,
                                              equipment_enum::type in_type) {
  (void)in_scene_index;
  (void)in_set_index;
  (void)in_type;
  refresh();
}

}  // namespace ns_equipment::manage
