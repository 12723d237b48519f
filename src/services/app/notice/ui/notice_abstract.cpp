/*
 * Finds the toast's widgets while popup::awake runs, and holds the countdown that ends in
 * popup::hide.
 */
#include "src/services/app/notice/ui/notice_abstract.h"

#include "engine/core/game_object.h"
#include "src/framework/core/util_mgr.h"

namespace ns_notice {

void notice_abstract::init() {
  img_bg_ = game_obj().get_component<engine::ui::image>();
  txt_ = util_mgr::instance().find_obj<engine::ui::text>(&transform(), "txt");
}

bool notice_abstract::set_text(const std::string& in_str, engine::color in_color) {
  if (!txt_) return false;
  txt_->set_text(in_str);
  txt_->set_color(in_color);
  return true;
}

bool notice_abstract::set_duration(float in_duration) {
  // Without this stop the old countdown would go on: a 2 s toast replaced after 1.5 s would close
  // 0.5 s later.
  delay_.stop();
  delay_ = start_routine(set_delay(in_duration));
  return true;
}

bool notice_abstract::set_visible_bg(bool in_is_visible) {
  if (!img_bg_) return false;
  img_bg_->set_enabled(in_is_visible);
  return true;
}

engine::routine notice_abstract::set_delay(float in_duration) {
  co_await engine::wait_seconds_unscaled{in_duration};
  hide(true);
}

}  // namespace ns_notice
