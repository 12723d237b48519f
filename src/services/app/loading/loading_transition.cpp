/*
 * Switches the image on and off, either at once or through play_tween, which both fades share. A
 * fade starts from the alpha the image has now, so turning round halfway does not jump. When a
 * fade-out ends, its callback runs hide, which switches the object off.
 */
#include "src/services/app/loading/loading_transition.h"

#include "engine/core/game_object.h"
#include "src/services/app/loading/loading_obj_mgr.h"
#include "src/framework/core/util_mgr.h"

namespace {
void show_spinner(bool in_show) {
  if (auto* canvas = loading_obj_mgr::instance()) {
    if (in_show) {
      canvas->show_indicator();
    } else {
      canvas->hide_indicator();
    }
  }
}
}  // namespace

void loading_transition::awake() {
  util_mgr::instance().check_null(TAG, tween_.get(), "tween");
  // A time already wired by set_up stays; otherwise the current time_ becomes the fallback for
  // short fades.
  if (origin_time_ < 0.0f) origin_time_ = time_;
}

bool loading_transition::show(bool in_is_show_indicator) {
  if (in_is_show_indicator) show_spinner(true);
  game_obj().set_active(true);
  return true;
}

bool loading_transition::hide() {
  show_spinner(false);
  // With 1 left here, a show followed by show_tween would be refused as already shown.
  target_alpha_ = 0.0f;
  stop_tween();
  game_obj().set_active(false);
  return true;
}

bool loading_transition::show_tween(float in_time) {
  if (is_visible() && target_alpha_ == 1.0f) return false;
  show_spinner(true);
  game_obj().set_active(true);
  return play_tween(alpha(), 1.0f, in_time, nullptr);
}

bool loading_transition::hide_tween(float in_time) {
  if (is_visible() && target_alpha_ == 0.0f) return false;
  show_spinner(false);
  game_obj().set_active(true);
  // The callback runs later, so it checks that the component still exists.
  engine::ref<loading_transition> self(this);
  return play_tween(alpha(), 0.0f, in_time, [self]() {
    if (self) self->hide();
  });
}

bool loading_transition::play_tween(float in_src_alpha, float in_dest_alpha, float in_time,
                                    std::function<void()> in_callback) {
  if (!tween_) return false;
  if (in_dest_alpha == target_alpha_ && tween_->is_playing()) return true;
  stop_tween();
  target_alpha_ = in_dest_alpha;
  // With a builder time of 1.0, a request for 0.05 fades in 1.0 s and one for 0.3 in 0.3 s.
  const float t = in_time < 0.1f ? origin_time_ : in_time;
  time_ = t;
  return tween_->start(t, in_src_alpha, in_dest_alpha, std::move(in_callback));
}

void loading_transition::stop_tween() {
  if (tween_) tween_->stop();
}
