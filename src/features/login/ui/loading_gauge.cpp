/*
 * Shows the login progress as a fill bar and a line of text, both drawn from percent_ and
 * dot_count_. Progress events set the percentage, while a routine started on enable and stopped on
 * disable steps the dots.
 */
#include "src/features/login/ui/loading_gauge.h"

#include <algorithm>

#include "src/services/game/game_event_mgr.h"
#include "src/services/game/lang_mgr.h"

namespace ns_scene_login {

void loading_gauge::start() { add_event(); }

void loading_gauge::on_enable() {
  percent_ = 0;
  dot_count_ = 0;
  refresh_gauge();
  refresh_text();
  // has_dots_ tells whether dots_ holds a started routine. Stopping that one first keeps two
  // routines from stepping the same count.
  if (has_dots_) stop_routine(dots_);
  dots_ = start_routine(update_text());
  has_dots_ = true;
}

void loading_gauge::on_disable() {
  if (has_dots_) stop_routine(dots_);
  has_dots_ = false;
}

bool loading_gauge::reset() {
  percent_ = 0;
  dot_count_ = 0;
  refresh_gauge();
  refresh_text();
  return true;
}

void loading_gauge::onProgress(int in_percent) {
  // A report of 130 is kept as 100 and one of -5 as 0, so bar and text agree.
  percent_ = std::clamp(in_percent, 0, 100);
  refresh_gauge();
  refresh_text();
}

void loading_gauge::onTouchImgShow() { game_obj().set_active(false); }

void loading_gauge::onLangLoaded() { refresh_text(); }

bool loading_gauge::refresh_gauge() {
  if (!img_) return false;
  img_->set_fill_amount(std::clamp(static_cast<float>(percent_) / 100.0f, 0.0f, 1.0f));
  return true;
}

bool loading_gauge::refresh_text() {
  if (!txt_) return false;
  txt_->set_text(str_text(dot_count_, percent_));
  return true;
}

std::string loading_gauge::str_text(int in_dot_count, int in_percent) {
  // The gauge runs before the login has read the settings and loaded the player's language.
  std::string text = lang_mgr::instance().get_text("LOADING_GAUGE");
  if (text.empty()) text = "Loading{0}{1}%";
  // A negative dot count is taken as 0, because the cast to size_t would turn it into a huge
  // length.
  return lang_mgr::fill_placeholders(
      text, {std::string(static_cast<std::size_t>(std::max(in_dot_count, 0)), '.'), std::to_string(in_percent)});
}

engine::routine loading_gauge::update_text() {
  if (!txt_) co_return;
  while (true) {
    dot_count_ += add_offset_;
    // The direction turns at both ends: from count 0 and offset 1 the steps are 1, 2, 3, 4, 5,
    // then 4, 3, 2, 1, 0, then 1 again.
    if (dot_count_ > 4 || dot_count_ < 1) add_offset_ = -add_offset_;
    refresh_text();
    // Hands control back between steps; without it the endless loop would never return.
    co_await engine::wait_seconds{DOT_STEP_SEC};
  }
}

bool loading_gauge::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  game_event_mgr& h = game_event_mgr::instance();
  h.event_loading_progress.add(this, &loading_gauge::onProgress);
  h.event_touch_img_show.add(this, &loading_gauge::onTouchImgShow);
  h.event_lang_loaded.add(this, &loading_gauge::onLangLoaded);
  return true;
}

bool loading_gauge::remove_event() {
  if (!ComponentCustomCallback::remove_event()) return false;
  game_event_mgr& h = game_event_mgr::instance();
  h.event_loading_progress.remove(this, &loading_gauge::onProgress);
  h.event_touch_img_show.remove(this, &loading_gauge::onTouchImgShow);
  h.event_lang_loaded.remove(this, &loading_gauge::onLangLoaded);
  return true;
}

}  // namespace ns_scene_login
