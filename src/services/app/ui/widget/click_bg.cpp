#include "src/services/app/ui/widget/click_bg.h"

#include "engine/core/game_object.h"
#include "src/services/game/game_event_mgr.h"
#include "src/framework/core/util_mgr.h"

void click_bg::awake() {
  init();
  add_event();
  reset();
}

void click_bg::init() {
  if (did_init_) return;
  did_init_ = true;
  util_mgr::instance().check_null(TAG, obj_parent_.get(), "obj_parent");
}

bool click_bg::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  game_event_mgr& hub = game_event_mgr::instance();
  hub.event_click_bg_visible.add(this, &click_bg::onClickBgVisible);
  hub.event_click_bg_reset.add(this, &click_bg::onClickBgReset);
  return true;
}

bool click_bg::remove_event() {
  if (!ComponentCustomCallback::remove_event()) return false;
  game_event_mgr& hub = game_event_mgr::instance();
  hub.event_click_bg_visible.remove(this, &click_bg::onClickBgVisible);
  hub.event_click_bg_reset.remove(this, &click_bg::onClickBgReset);
  return true;
}

bool click_bg::set_visible(bool in_is_visible) {
  show_count_ += in_is_visible ? 1 : -1;
  if (show_count_ >= 2) return false;
  if (show_count_ == 1) {
    if (!in_is_visible) return false;
    return util_mgr::instance().set_visible_obj(this, true);
  }
  if (!did_init_) return false;
  show_count_ = 0;
  util_mgr::instance().set_visible_obj(this, false);
  return true;
}

bool click_bg::reset() {
  if (!did_init_) return false;
  show_count_ = 0;
  util_mgr::instance().set_visible_obj(this, false);
  return true;
}

void click_bg::onClick() { game_event_mgr::instance().dispatch_click_bg_click(); }

void click_bg::onClickBgVisible(bool in_is_visible) {
  if (is_parent_active()) set_visible(in_is_visible);
}

void click_bg::onClickBgReset() {
  if (is_parent_active() && did_init_) reset();
}
