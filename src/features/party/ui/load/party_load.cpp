/*
 * Connects the load rows to the edited party: a row dispatches its slot through party_mgr, and the
 * open popup answers event_load by copying that slot.
 */
#include "src/features/party/ui/load/party_load.h"

#include "src/features/party/party_mgr.h"
#include "src/features/party/party_save_info_mgr.h"
#include "src/framework/core/util_mgr.h"

namespace ns_party::load {

bool item::dispatch(int in_slot) const { return party_mgr::instance().dispatch_load(in_slot); }

void party_load::init() {
  slot_popup::init();
  util_mgr::instance().check_null(TAG, list_.get(), "list");
}

bool party_load::add_event() {
  // Subscribes only when the base reports success, and remove_event() mirrors this, which keeps
  // the two in pairs.
  if (!slot_popup::add_event()) return false;
  party_mgr::instance().event_load.add(this, &party_load::onLoad);
  return true;
}

bool party_load::remove_event() {
  if (!slot_popup::remove_event()) return false;
  party_mgr::instance().event_load.remove(this, &party_load::onLoad);
  return true;
}

void party_load::onLoad(int in_slot) {
  if (party() && party_save_info_mgr::instance().party_load(in_slot, party())) hide(true);
}

}  // namespace ns_party::load
