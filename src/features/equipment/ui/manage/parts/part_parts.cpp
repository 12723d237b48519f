/*
 * Runs one page of the popup as a small state machine around did_refresh_. While the flag is
 * false, refresh reads the type, scene and set from its parameters and builds the list; once it is
 * true, later refreshes keep those values and only announce the selection. Equipment and equip
 * events either rebuild a visible page on the spot or clear the flag of a hidden one. Selections
 * travel through equipment_mgr and come back by event_select, where the list marks the matching
 * cell.
 */
#include "src/features/equipment/ui/manage/parts/part_parts.h"

#include "src/framework/core/util_mgr.h"
#include "src/features/equipment/equipment_info_mgr.h"
#include "src/features/equipment/equipment_info_struct.h"
#include "src/features/equipment/equipment_mgr.h"
#include "src/features/equipment_equip/equipment_equip_info_mgr.h"
#include "src/features/equipment_equip/equipment_equip_mgr.h"

namespace ns_equipment::manage::parts {

using type_t = equipment_enum::type;

void part_parts::init() { util_mgr::instance().check_null(TAG, list_.get(), "list"); }

bool part_parts::add_event() {
  if (!part_abstract::add_event()) return false;
  equipment_mgr::instance().event_select.add(this, &part_parts::onEquipmentSelect);
  equipment_mgr::instance().event_refresh.add(this, &part_parts::onEquipmentRefresh);
  ns_equipment_equip::equipment_equip_mgr::instance().event_refresh.add(this, &part_parts::onEquipmentEquipRefresh);
  return true;
}

bool part_parts::remove_event() {
  if (!part_abstract::remove_event()) return false;
  equipment_mgr::instance().event_select.remove(this, &part_parts::onEquipmentSelect);
  equipment_mgr::instance().event_refresh.remove(this, &part_parts::onEquipmentRefresh);
  ns_equipment_equip::equipment_equip_mgr::instance().event_refresh.remove(this,
                                                                          &part_parts::onEquipmentEquipRefresh);
  return true;
}

bool part_parts::refresh(const obj_list& in_obj_list) {
  if (!did_refresh_) {
    // The parameters are checked only when the page is stale; a page that is up to date ignores
    // what it is given.
    if (!in_obj_list || in_obj_list->size() < 3) return false;
    const util_mgr& u = util_mgr::instance();
    const auto t = u.unpack<type_t>(in_obj_list, 0, type_t::NONE);
    if (t == type_t::NONE) return false;
    type_ = t;
    scene_index_ = u.unpack<scene_index>(in_obj_list, 1, scene_index::NONE);
    set_index_ = u.unpack<int>(in_obj_list, 2, -1);
    did_refresh_ = true;
    is_first_refresh_ = false;
    make_list();
  }
  // This comes after the rebuild, so that make_items has already restored the remembered row and
  // the list can answer with it.
  dispatch_select_current();
  return true;
}

bool part_parts::make_list() {
  list* cells = list_.get();
  return cells && cells->make_items(type_, scene_index_, set_index_);
}

bool part_parts::dispatch_select_current() {
  row_ptr row = list_ ? list_->select_equipment_data() : nullptr;
  // A list without a selection, as after its first build, falls back to the default row.
  if (!row) row = get_default_data();
  return equipment_mgr::instance().dispatch_select(row);
}

part_parts::row_ptr part_parts::get_default_data() const {
  const equipment_mgr& equipment = equipment_mgr::instance();
  const auto* equip = ns_equipment_equip::equipment_equip_info_mgr::get_info_mgr(ns_team::team_enum::team_type::MY_TEAM);
  if (equip) {
    // An index without a row yields null and falls through to the next choice, so an empty slot
    // needs no check of its own.
    if (row_ptr row = equipment.get_data(equip->get_equipment_index(scene_index_, set_index_, type_))) return row;
  }
  if (const equipment_info_struct* owned = equipment_info_mgr_my::instance().get_item(type_)) {
    if (!owned->index_list().empty() && owned->index_list().front() >= 0) {
      if (row_ptr row = equipment.get_data(owned->index_list().front())) return row;
    }
  }
  return equipment.get_data_using_type(type_, 0);
}

void part_parts::rebuild_or_stale() {
  if (is_shown()) {
    make_list();
  } else {
    did_refresh_ = false;
  }
}

void part_parts::onEquipmentSelect(row_ptr in_row) {
  // A selection that arrives while the page is hidden is not applied to the list; it only makes
  // the next refresh read its parameters again and rebuild.
  if (!is_shown()) {
    did_refresh_ = false;
    return;
  }
  // A row of another type matches no cell, so the selection here stays as it was.
  if (list_) list_->select_item(in_row);
}

void part_parts::onEquipmentRefresh(int in_equipment_index) {
  (void)in_equipment_index;
  rebuild_or_stale();
}

void part_parts::onEquipmentEquipRefresh(scene_index in_scene_index, int in_set_index, type_t in_type) {
  (void)in_scene_index;
  (void)in_set_index;
  (void)in_type;
  rebuild_or_stale();
}

}  // namespace ns_equipment::manage::parts
