/*
 * Fills the armour grid on refresh and keeps it current from two manager events. refresh reads the
 * scene and set, then builds through make_list only while did_refresh_ is false. Both event
 * handlers ignore their arguments and meet in redraw_or_stale, which either repaints the tiles or
 * clears that same flag for the next refresh.
 */
#include "src/features/equipment/ui/manage/armor/part_armor.h"

#include "src/framework/core/util_mgr.h"
#include "src/features/equipment/equipment_mgr.h"
#include "src/features/equipment_equip/equipment_equip_mgr.h"

namespace ns_equipment::manage::armor {

void part_armor::init() { util_mgr::instance().check_null(TAG, list_.get(), "list"); }

bool part_armor::add_event() {
  // A false from the base leaves both managers' events untouched; remove_event follows the same
  // rule.
  if (!part_abstract::add_event()) return false;
  equipment_mgr::instance().event_refresh.add(this, &part_armor::onEquipmentRefresh);
  ns_equipment_equip::equipment_equip_mgr::instance().event_refresh.add(this, &part_armor::onEquipmentEquipRefresh);
  return true;
}

bool part_armor::remove_event() {
  if (!part_abstract::remove_event()) return false;
  equipment_mgr::instance().event_refresh.remove(this, &part_armor::onEquipmentRefresh);
  ns_equipment_equip::equipment_equip_mgr::instance().event_refresh.remove(this, &part_armor::onEquipmentEquipRefresh);
  return true;
}

bool part_armor::refresh(const obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->size() < 3) return false;
  const util_mgr& u = util_mgr::instance();
  scene_index_ = u.unpack<scene_index>(in_obj_list, 1, scene_index::NONE);
  set_index_ = u.unpack<int>(in_obj_list, 2, -1);
  // The new scene and set are stored by now, but make_list runs only after did_refresh_ has been
  // cleared.
  if (did_refresh_) return false;
  did_refresh_ = true;
  is_first_refresh_ = false;
  make_list();
  return true;
}

bool part_armor::make_list() {
  list* tiles = list_.get();
  return tiles && tiles->make_items(scene_index_, set_index_);
}

bool part_armor::refresh_list() {
  list* tiles = list_.get();
  return tiles && tiles->refresh(nullptr);
}

void part_armor::redraw_or_stale() {
  if (is_shown()) {
    refresh_list();
  } else {
    // Clearing the flag defers the work: the next refresh passes its did_refresh_ check and
    // rebuilds the grid.
    did_refresh_ = false;
  }
}

void part_armor::onEquipmentRefresh(int in_equipment_index) {
  (void)in_equipment_index;
  redraw_or_stale();
}

void part_armor::onEquipmentEquipRefresh(scene_index in_scene_index, int in_set_index, equipment_enum::type in_type) {
  (void)in_scene_index;
  (void)in_set_index;
  (void)in_type;
  redraw_or_stale();
}

}  // namespace ns_equipment::manage::armor
