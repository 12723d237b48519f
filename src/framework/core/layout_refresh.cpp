/*
 * Joins any number of refresh requests into one layout rebuild: raising the shared event only sets
 * a flag on each subscribed component, and late_update does the work.
 */
#include "src/framework/core/layout_refresh.h"

#include "engine/core/game_object.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"

ns_custom::event<layout_refresh::delegate_refresh>& layout_refresh::refresh() {
  static ns_custom::event<delegate_refresh> ev;
  return ev;
}

bool layout_refresh::dispatch_refresh() { return refresh().raise(); }

bool layout_refresh::add_event() {
  // Both init and awake come here, so the base's result decides whether the handler is added.
  if (!ComponentCustomCallback::add_event()) return false;
  refresh().add(this, &layout_refresh::onRefresh);
  return true;
}

bool layout_refresh::remove_event() {
  if (!ComponentCustomCallback::remove_event()) return false;
  refresh().remove(this, &layout_refresh::onRefresh);
  return true;
}

void layout_refresh::init() { add_event(); }

void layout_refresh::awake() { add_event(); }

void layout_refresh::onRefresh() { need_update_ = true; }

void layout_refresh::late_update() {
  if (!need_update_) return;
  // Cleared before the rebuild, so a refresh raised during it is kept for the next late_update.
  need_update_ = false;
  if (auto* rt = get_component<engine::ui::rect_transform>()) {
    engine::ui::layout_rebuilder::force_rebuild_layout_immediate(*rt);
  }
}
