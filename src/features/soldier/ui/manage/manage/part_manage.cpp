/*
 * Keeps the soldier grid in line with selection, soldier, party and sort events. The first refresh
 * takes scene and set from its arguments, and did_refresh_ then blocks further rebuilds. Soldier
 * and party changes redraw the grid while the part is shown; while it is hidden they only clear
 * did_refresh_, so the next refresh rebuilds. make_list creates the cells anew in sort order,
 * whereas refresh_list just redraws the existing ones.
 */
#include "src/features/soldier/ui/manage/manage/part_manage.h"

#include "src/model/battle/unit/soldier/soldier_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/features/party/party_mgr.h"

namespace ns_soldier::manage::manage {

void part_manage::init() {
  const util_mgr& u = util_mgr::instance();
  u.check_null(TAG, list_.get(), "list");
  u.check_null(TAG, sort_list_.get(), "sort_list");
}

bool part_manage::add_event() {
  if (!part_abstract::add_event()) return false;
  auto& soldiers = ns_unit::soldier::soldier_mgr::instance();
  soldiers.event_select.add(this, &part_manage::onSelect);
  soldiers.event_refresh.add(this, &part_manage::onSoldierRefresh);
  soldiers.event_overview_close.add(this, &part_manage::onOverviewClose);
  auto& party = ns_party::party_mgr::instance();
  party.event_refresh.add(this, &part_manage::onPartyRefresh);
  party.event_deploy_slot_select.add(this, &part_manage::onDeploySlotSelect);
  // sort_list_ has to stay the same widget until remove_event, or the handler would remain
  // registered on the old one.
  if (sort_list_) sort_list_->event_refresh.add(this, &part_manage::onSortRefresh);
  return true;
}

bool part_manage::remove_event() {
  if (!part_abstract::remove_event()) return false;
  auto& soldiers = ns_unit::soldier::soldier_mgr::instance();
  soldiers.event_select.remove(this, &part_manage::onSelect);
  soldiers.event_refresh.remove(this, &part_manage::onSoldierRefresh);
  soldiers.event_overview_close.remove(this, &part_manage::onOverviewClose);
  auto& party = ns_party::party_mgr::instance();
  party.event_refresh.remove(this, &part_manage::onPartyRefresh);
  party.event_deploy_slot_select.remove(this, &part_manage::onDeploySlotSelect);
  if (sort_list_) sort_list_->event_refresh.remove(this, &part_manage::onSortRefresh);
  return true;
}

// The first call needs at least two objects, scene then set; later calls ignore the argument and
// keep the stored pair. A refused call leaves both flags untouched, so a later one with proper
// arguments still works.
bool part_manage::refresh(const obj_list& in_obj_list) {
  if (did_refresh_ || !list_ || !sort_list_) return false;
  if (is_first_refresh_) {
    if (!in_obj_list || in_obj_list->size() < 2) return false;
    const util_mgr& u = util_mgr::instance();
    const auto scene = u.unpack<scene_index_t>(in_obj_list, 0, scene_index_t::NONE);
    // The scene is checked in a local first, so a bad argument does not overwrite scene_index_.
    if (scene == scene_index_t::NONE) return false;
    scene_index_ = scene;
    set_index_ = u.unpack<int>(in_obj_list, 1, -1);
    is_first_refresh_ = false;
    // Chosen before make_list, which asks the sort widget for its current type; later refreshes
    // leave the player's choice alone.
    sort_list_->set_current_sort_type(ns_sort::sort_enum::type::HAVE);
  }
  did_refresh_ = true;
  make_list();
  return true;
}

ns_sort::sort_enum::type part_manage::sort_type() const {
  return sort_list_ ? sort_list_->current_sort_type() : ns_sort::sort_enum::type::NONE;
}

bool part_manage::make_list() { return list_ && list_->make_items(scene_index_, set_index_, sort_type()); }

bool part_manage::refresh_list() { return list_ && list_->refresh(nullptr); }

// For example, two party changes while hidden cost two flag writes and a single rebuild at the
// next refresh.
void part_manage::redraw_or_stale() {
  if (is_shown()) {
    refresh_list();
  } else {
    did_refresh_ = false;
  }
}

void part_manage::onSelect(soldier_index_t in_index) {
  if (!is_shown()) {
    did_refresh_ = false;
    return;
  }
  // The index is turned back into soldier_mgr's row, because the list finds its cell by row
  // pointer.
  if (list_) list_->select_item(ns_unit::soldier::soldier_mgr::instance().get_data(in_index));
}

void part_manage::onSoldierRefresh(soldier_index_t in_index) {
  (void)in_index;
  // Which soldier changed is not used; the whole grid is redrawn.
  redraw_or_stale();
}

void part_manage::onPartyRefresh(scene_index_t in_scene_index, int in_set_index, int in_slot) {
  (void)in_scene_index;
  (void)in_set_index;
  (void)in_slot;
  // Cells look up party membership when drawn, so a change in a party can affect their pictures
  // and buttons.
  redraw_or_stale();
}

void part_manage::onDeploySlotSelect() {
  if (!list_) return;
  // The selection goes first, then the redraw lets each cell reread the deploy mode and show its
  // arrow if its soldier is owned.
  list_->unselect_current_item();
  refresh_list();
}

void part_manage::onOverviewClose() {
  if (list_) list_->unselect_current_item();
}

void part_manage::onSortRefresh(ns_sort::sort_enum::type in_type) {
  (void)in_type;
  // The type is read from sort_list_ again, so the widget must already hold the new type when it
  // raises this event. A redraw would not do here, since the order of the cells changes.
  make_list();
}

}  // namespace ns_soldier::manage::manage
