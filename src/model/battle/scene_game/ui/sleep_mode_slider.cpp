/*
 * Returns the wake slider to 0 on release and on enable, so a partial drag is not carried over to
 * the next.
 */
#include "src/model/battle/scene_game/ui/sleep_mode_slider.h"

#include "src/framework/core/util_mgr.h"

namespace ns_sleep_mode {

void sleep_mode_slider::awake() { util_mgr::instance().check_null(TAG, slider_.get(), "slider"); }

void sleep_mode_slider::on_pointer_up(engine::ui::pointer_event_data&) { reset(); }

bool sleep_mode_slider::reset() {
  if (!slider_) return false;
  slider_->set_value(0.0f);
  return true;
}

}  // namespace ns_sleep_mode
