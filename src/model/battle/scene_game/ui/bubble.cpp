/*
 * Runs the bubble's fade as a small state machine advanced by update: FADE_IN, WAIT, FADE_OUT,
 * HIDDEN. phase_ and elapsed_ are the whole animation state, and elapsed_ counts from the start of
 * the current phase.
 */
#include "src/model/battle/scene_game/ui/bubble.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "src/services/game/game_mgr.h"
#include "src/framework/core/util_mgr.h"

namespace ns_scene_game {

void bubble::awake() {
  util_mgr::instance().check_null(TAG, txt_.get(), "txt");
  hide_tween();
}

const std::string& bubble::text() const {
  // Static, so the returned reference stays valid when there is no text widget.
  static const std::string empty;
  return txt_ ? txt_->get_text() : empty;
}

bool bubble::set_text(const std::string& in_text) {
  if (!txt_) return false;
  txt_->set_text(in_text);
  return true;
}

void bubble::show(const std::string& in_text) {
  set_text(in_text);
  game_obj().set_active(true);
  set_alpha(0.0f);
  phase_ = phase::FADE_IN;
  elapsed_ = 0.0f;
}

void bubble::hide_tween() {
  // Taken by the call from awake: with nothing on screen to fade, the object is switched off at
  // once.
  if (phase_ == phase::HIDDEN) {
    game_obj().set_active(false);
    return;
  }
  phase_ = phase::FADE_OUT;
  elapsed_ = 0.0f;
}

void bubble::set_alpha(float in_alpha) {
  if (group_) group_->set_alpha(std::clamp(in_alpha, 0.0f, 1.0f));
}

void bubble::update() {
  elapsed_ += game_mgr::instance().time_elapsed_origin();
  switch (phase_) {
    case phase::FADE_IN:
      // Halfway, at 0.075 s, the alpha is 0.5. A long frame can push the ratio above 1, which
      // set_alpha clamps.
      set_alpha(elapsed_ / TWEEN_DURATION);
      if (elapsed_ >= TWEEN_DURATION) {
        phase_ = phase::WAIT;
        elapsed_ = 0.0f;
        set_alpha(1.0f);
      }
      break;
    case phase::WAIT:
      if (elapsed_ >= HIDE_DELAY) hide_tween();
      break;
    case phase::FADE_OUT:
      set_alpha(1.0f - elapsed_ / TWEEN_DURATION);
      if (elapsed_ >= TWEEN_DURATION) {
        phase_ = phase::HIDDEN;
        game_obj().set_active(false);
      }
      break;
    case phase::HIDDEN:
      break;
  }
}

}  // namespace ns_scene_game
