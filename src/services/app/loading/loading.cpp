/*
 * Shows and hides the loading panel by activating its object, with an optional alpha fade, and
 * animates the dots from a routine started in on_enable. Text and tween are looked up on demand by
 * set_up.
 */
#include "src/services/app/loading/loading.h"

#include "engine/core/game_object.h"
#include "src/framework/core/util_mgr.h"

void loading::set_up() {
  if (txt_) return;
  if (auto* child = util_mgr::instance().find_game_obj(&transform(), "txt"))
    txt_ = child->get_component<engine::ui::text>();
  tween_ = game_obj().get_component<ns_tween::tween_alpha_ui_renderer>();
}

bool loading::show(bool in_use_tween, float in_duration) {
  if (is_active()) return false;
  if (!tween_) set_up();
  if (!tween_) return false;
  game_obj().set_active(true);
  if (in_use_tween) return tween_->start(in_duration, 0.0f, 1.0f, nullptr);
  return true;
}

bool loading::hide(bool in_use_tween, float in_duration) {
  if (!is_active()) return false;
  if (!tween_) set_up();
  if (!tween_) return false;
  // The fade may end after the panel is gone, so the callback holds a ref and tests it first.
  engine::ref<loading> self(this);
  auto finish = [self]() {
    if (!self) return;
    if (self->tween_) self->tween_->stop();
    if (self->is_active()) self->game_obj().set_active(false);
  };
  // During the fade the object stays active, so show answers false until finish has run.
  if (in_use_tween) return tween_->start(in_duration, 1.0f, 0.0f, finish);
  finish();
  return true;
}

void loading::on_enable() {
  // Becoming visible restarts the dots.
  set_up();
  dot_count_ = 0;
  add_offset_ = 1;
  refresh_text();
  // Stops the previous routine first, so that two never advance the same count.
  routine_.stop();
  routine_ = start_routine(dot_routine());
}

bool loading::reset() {
  dot_count_ = 0;
  refresh_text();
  return true;
}

bool loading::refresh_text() {
  if (!txt_) return false;
  // A negative count must become 0 before the cast, or it would turn into a huge string length.
  txt_->set_text("Loading" + std::string(static_cast<std::size_t>(dot_count_ < 0 ? 0 : dot_count_), '.'));
  return true;
}

engine::routine loading::dot_routine() {
  if (!txt_) co_return;
  while (true) {
    dot_count_ += add_offset_;
    // The step flips after the count has moved, so both ends are drawn: from 0 it runs 1, 2, 3, 4,
    // 5, then 4 down to 0, then up again.
    if (dot_count_ > 4 || dot_count_ < 1) add_offset_ = -add_offset_;
    refresh_text();
    co_await engine::wait_seconds{DOT_SECONDS};
  }
}
