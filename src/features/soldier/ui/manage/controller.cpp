/*
 * Reacts to soldier and party events by showing or hiding the overview and the party panel. The
 * scene and set given to set_info are kept and reused each time a panel is opened, so set_info has
 * to come before the first event that opens one. Only the overview is ever hidden here; the party
 * panel is shown again with fresh arguments instead.
 */
#include "src/features/soldier/ui/manage/controller.h"

#include "src/model/battle/unit/soldier/soldier_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/features/party/party_mgr.h"

namespace ns_soldier::manage {

void controller::awake() {
  const util_mgr& u = util_mgr::instance();
  u.check_null(TAG, overview_.get(), "overview");
  u.check_null(TAG, party_.get(), "party");
  add_event();
  // The overview starts hidden and appears when a soldier is selected.
  if (overview_) overview_->hide();
}

bool controller::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  auto& soldiers = ns_unit::soldier::soldier_mgr::instance();
  soldiers.event_select.add(this, &controller::onSelect);
  soldiers.event_overview_close.add(this, &controller::onOverviewClose);
  ns_party::party_mgr::instance().event_deploy_soldier_select.add(this, &controller::onDeploySoldierSelect);
  return true;
}

bool controller::remove_event() {
  if (!ComponentCustomCallback::remove_event()) return false;
  auto& soldiers = ns_unit::soldier::soldier_mgr::instance();
  soldiers.event_select.remove(this, &controller::onSelect);
  soldiers.event_overview_close.remove(this, &controller::onOverviewClose);
  ns_party::party_mgr::instance().event_deploy_soldier_select.remove(this, &controller::onDeploySoldierSelect);
  return true;
}

// Both values are stored before show_party, which reads them from the members.
bool controller::set_info(ns_scene::scene_enum::index in_scene_index, int in_set_index) {
  scene_index_ = in_scene_index;
  set_index_ = in_set_index;
  show_party();
  return true;
}

bool controller::show_overview(soldier_index_t in_soldier) {
  if (!overview_) return false;
  overview_->show();
  overview_->set_info(scene_index_, in_soldier);
  return true;
}

// Without a party panel it returns before touching the overview, so an open overview stays open.
bool controller::show_party() {
  if (!party_) return false;
  party_->show(scene_index_, set_index_);
  if (overview_) overview_->hide();
  return true;
}

bool controller::hide_overview() { return overview_ && overview_->hide(); }

// The event carries no state, so the mode is asked for; outside soldier deploy mode the current
// panel is left alone.
void controller::onDeploySoldierSelect() {
  if (ns_party::party_mgr::instance().is_deploy_soldier_mode()) show_party();
}

}  // namespace ns_soldier::manage
