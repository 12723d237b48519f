/*
 * Shows a distance that runs up to each new value through a tween. set_info starts the tween,
 * whose events come back through onTweenValue to set_value, and current_tween_value_ remembers
 * where the next run begins.
 */
#include "src/features/dungeon/scene/ui/distance.h"

#include "src/framework/core/util_mgr.h"

namespace ns_scene_dungeon {

std::string distance::str_value(float in_value) {
  const util_mgr& u = util_mgr::instance();
  return u.str_num(u.convert_decimal_point(in_value, 2)) + "m";
}

void distance::awake() {
  if (tween_) {
    tween_->event_update.add(this, &distance::onTweenValue);
    // Completion uses the same handler as the updates, so the value sent at the end is written
    // too.
    tween_->event_complete.add(this, &distance::onTweenValue);
  }
  reset();
}

void distance::on_destroy() {
  if (!tween_) return;
  tween_->event_update.remove(this, &distance::onTweenValue);
  tween_->event_complete.remove(this, &distance::onTweenValue);
}

bool distance::set_value(float in_value) {
  // Stored before the text is checked, so the count goes on correctly even without a text.
  current_tween_value_ = in_value;
  if (!txt_value_) return false;
  txt_value_->set_text(str_value(in_value));
  return true;
}

bool distance::set_info(int in_value) {
  if (!start_tween(in_value)) set_value(static_cast<float>(in_value));
  return true;
}

bool distance::start_tween(int in_value) {
  if (in_value < 1 || !tween_) return false;
  const float to = static_cast<float>(in_value);
  // From a fresh 0, a target of 5 runs from 4 to 5; a following 8 runs from 5 to 8.
  const float from = current_tween_value_ > 0.0f ? current_tween_value_ : to - 1.0f;
  return tween_->start_tween(from, to, TWEEN_TIME);
}

bool distance::stop_tween() {
  if (!tween_) return false;
  return tween_->stop_tween();
}

bool distance::reset() {
  // The tween is stopped first, otherwise a running one could write its next value over the 0.
  stop_tween();
  set_value(0.0f);
  return true;
}

}  // namespace ns_scene_dungeon
