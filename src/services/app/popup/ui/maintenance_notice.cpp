/*
 * Shows or hides the maintenance banner according to the text game_info_mgr holds. awake()
 * subscribes to the change event and then refreshes once; later events run the same refresh().
 */
#include "src/services/app/popup/ui/maintenance_notice.h"

#include "engine/core/game_object.h"
#include "src/services/game/game_event_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "src/framework/core/util_mgr.h"

void maintenance_notice::awake() {
  init();
  add_event();
  // Picks up a text that was already set before the banner began to listen.
  refresh();
}

bool maintenance_notice::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  game_event_mgr::instance().event_maintenance_reserve_refesh.add(this, &maintenance_notice::onRefresh);
  return true;
}

bool maintenance_notice::remove_event() {
  if (!ComponentCustomCallback::remove_event()) return false;
  game_event_mgr::instance().event_maintenance_reserve_refesh.remove(this, &maintenance_notice::onRefresh);
  return true;
}

bool maintenance_notice::refresh() {
  const std::string& str = game_info_mgr::instance().maintenance_reserve_str();
  // An empty text and a missing text widget both lead to hide() and false.
  if (txt_ && !str.empty()) {
    txt_->set_text(str);
    show();
    return true;
  }
  hide();
  return false;
}

void maintenance_notice::show() { util_mgr::instance().set_visible_obj(&game_obj(), true); }

void maintenance_notice::hide() { util_mgr::instance().set_visible_obj(&game_obj(), false); }
