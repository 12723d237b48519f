/*
 * Shows and hides the sleep overlay on the game event and runs the timer that puts its contents
 * away. A tap sets did_click_, which lets update() count time_ up to TARGET_TIME; show() and
 * reset() clear both. Waking goes through battle_mgr, while the overlay itself is taken down in
 * hide().
 */
#include "src/model/battle/scene_game/ui/sleep_mode.h"

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "src/model/battle/objects/battle_mgr.h"
#include "src/services/game/game_event_mgr.h"
#include "src/services/game/game_mgr.h"
#include "src/framework/core/util_mgr.h"

namespace ns_sleep_mode {

void sleep_mode::awake() {
  init();
  add_event();
  hide();
}

void sleep_mode::init() {
  // A second call does nothing, so init() may be called before awake() runs it again.
  if (did_init_) return;
  did_init_ = true;
  util_mgr::instance().check_null(TAG, game_obj_contents_.get(), "game_obj_contents");
  if (game_obj_overlay_) {
    if (auto* img = game_obj_overlay_->get_component<engine::ui::image>()) util_mgr::instance().set_alpha_ui(img, 1.0f);
  }
}

bool sleep_mode::add_event() {
  // The base class decides whether the change is due. When it refuses, the handler is not added
  // here, and remove_event() mirrors this.
  if (!ComponentCustomCallback::add_event()) return false;
  game_event_mgr::instance().event_sleep_mode_visible.add(this, &sleep_mode::onSleepModeVisible);
  return true;
}

bool sleep_mode::remove_event() {
  if (!ComponentCustomCallback::remove_event()) return false;
  game_event_mgr::instance().event_sleep_mode_visible.remove(this, &sleep_mode::onSleepModeVisible);
  return true;
}

void sleep_mode::onSleepModeVisible(bool in_is_visible) {
  if (in_is_visible) {
    show();
  } else {
    hide();
  }
}

bool sleep_mode::is_show() const { return game_obj_overlay_ && game_obj_overlay_->active_self(); }
bool sleep_mode::is_contents_show() const { return game_obj_contents_ && game_obj_contents_->active_self(); }

void sleep_mode::show() {
  // A repeated visible event while the overlay is up leaves a running count and open contents
  // alone.
  if (!game_obj_overlay_ || is_show()) return;
  if (did_init_) {
    time_ = 0.0f;
    did_click_ = false;
    // hide() leaves the contents' own flag as it was, so they are put away here, before the
    // overlay appears.
    set_visible_contents(false);
  }
  game_obj_overlay_->set_active(true);
}

void sleep_mode::hide() {
  if (is_show()) game_obj_overlay_->set_active(false);
}

void sleep_mode::onClick() {
  time_ = 0.0f;
  did_click_ = true;
  set_visible_contents(true);
}

void sleep_mode::onSliderValueChanged(float in_value) {
  // With a tap at 0 s and a slider movement at 3 s, the contents close at about 8 s instead of 5
  // s.
  time_ = 0.0f;
  if (in_value >= 1.0f) battle_mgr::instance().set_is_sleep_mode(false);
}

bool sleep_mode::set_visible_contents(bool in_is_visible) {
  return util_mgr::instance().set_visible_obj(game_obj_contents_.get(), in_is_visible);
}

bool sleep_mode::reset() {
  if (!did_init_) return false;
  time_ = 0.0f;
  did_click_ = false;
  set_visible_contents(false);
  return true;
}

void sleep_mode::update() {
  // No time is counted until a tap, so the dark overlay alone can stay up for any length.
  if (!did_click_) return;
  time_ += game_mgr::instance().time_elapsed_origin();
  if (time_ < TARGET_TIME) return;
  did_click_ = false;
  set_visible_contents(false);
}

}  // namespace ns_sleep_mode
