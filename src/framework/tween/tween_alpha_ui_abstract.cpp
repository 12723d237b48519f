/*
 * Runs a fade as one routine: start collects the elements, halts the previous run, writes the
 * source alpha and launches onUpdate, which moves time_ each frame and maps it to an alpha.
 * Subclasses supply the element list and apply the value. The callback, routine handle and playing
 * flag are cleared together when a run is halted or reaches its last step.
 */
#include "src/framework/tween/tween_alpha_ui_abstract.h"

#include <algorithm>

#include "engine/core/app.h"
#include "src/framework/core/util_mgr.h"

namespace ns_tween {

void tween_alpha_ui_abstract::awake() {
  init();
  did_init_ = true;
  refresh_render_list();
}

void tween_alpha_ui_abstract::on_enable() {
  if (is_auto_play_) start(callback{});
}

void tween_alpha_ui_abstract::start() {
  // The playing check keeps a fade already begun by on_enable from being restarted.
  if (is_auto_play_ && !is_playing_) start(callback{});
}

void tween_alpha_ui_abstract::on_disable() { halt(); }

void tween_alpha_ui_abstract::on_destroy() { halt(); }

void tween_alpha_ui_abstract::halt() {
  callback_ = nullptr;
  routine_.stop();
  is_playing_ = false;
}

bool tween_alpha_ui_abstract::start(callback in_callback) {
  if (!did_init_) {
    init();
    did_init_ = true;
  }
  refresh_render_list();
  // Has to come before the callback is stored, because halt clears callback_.
  halt();
  callback_ = std::move(in_callback);
  set_alpha(src_alpha_);
  // An inactive component cannot run routines: the alpha is set, nothing plays.
  if (!is_active_and_enabled()) return true;
  is_playing_ = true;
  // If this run takes number 4 and its callback starts another, generation_ becomes 5 and the
  // older handle is not stored over the newer one.
  const int generation = ++generation_;
  auto handle = start_routine(onUpdate());
  // The first step may already have ended the fade and its callback started another.
  if (generation == generation_) routine_ = handle;
  return true;
}

bool tween_alpha_ui_abstract::start(float in_duration, float in_src_alpha, float in_dest_alpha, callback in_callback) {
  // Written as a negation so that a NaN duration is refused too.
  if (!(in_duration > 0.0f) || in_src_alpha == in_dest_alpha) return false;
  duration_ = in_duration;
  src_alpha_ = std::clamp(in_src_alpha, 0.0f, 1.0f);
  dest_alpha_ = std::clamp(in_dest_alpha, 0.0f, 1.0f);
  start(std::move(in_callback));
  return true;
}

bool tween_alpha_ui_abstract::stop() {
  halt();
  return true;
}

bool tween_alpha_ui_abstract::dispatch_callback() {
  if (!callback_) return false;
  // Called through a copy, so the callback may replace or clear callback_ while it runs.
  auto cb = callback_;
  cb();
  return true;
}

engine::routine tween_alpha_ui_abstract::onUpdate() {
  // Equal alphas: nothing to fade; the fade reads as playing until stopped.
  if (src_alpha_ == dest_alpha_) co_return;
  float refresh_renderer_list_time = 0.0f;
  int a_offset = 1;
  time_ = 0.0f;
  current_loop_count_ = 0;
  while (true) {
    const float dt = app().delta_time();
    refresh_renderer_list_time += dt;
    if (refresh_renderer_list_time > 0.1f) {
      refresh_renderer_list_time = 0.0f;
      refresh_render_list();
    }
    time_ += dt * static_cast<float>(a_offset);
    if (time_ > duration_) {
      // Under ping-pong the far end does not count; a loop is complete when time_ drops below 0.
      // With a loop count of 1, that is out and back; without ping-pong, it is a single pass.
      if (!is_ping_pong_) ++current_loop_count_;
    } else if (time_ < 0.0f) {
      ++current_loop_count_;
    }
    const float alpha = duration_ > 0.0f ? util_mgr::instance().interpolate(src_alpha_, dest_alpha_,
                                                                            std::clamp(time_ / duration_, 0.0f, 1.0f))
                                         : 0.0f;
    set_alpha(alpha);
    // A loop count of 0 or less never meets this test, so the fade repeats until halted.
    if (loop_count_ >= 1 && current_loop_count_ >= loop_count_) {
      // The fade is over before the callback runs, so the callback may start a new one.
      auto cb = std::move(callback_);
      callback_ = nullptr;
      is_playing_ = false;
      routine_ = engine::routine_handle{};
      if (cb) cb();
      // The flag is read again because the callback may have started a new fade, which needs the
      // object left visible.
      if (is_auto_hide_ && !is_playing_) util_mgr::instance().set_visible_obj(&game_obj(), false);
      co_return;
    }
    if (time_ > duration_) {
      if (is_ping_pong_) {
        // Drops the overshoot, so a long frame does not delay the way back.
        time_ = duration_;
        a_offset = -1;
        if (ping_pong_delay_ > 0.0f) {
          co_await engine::wait_seconds{ping_pong_delay_};
        }
      } else {
        time_ = 0.0f;
        a_offset = 1;
      }
    } else if (time_ < 0.0f) {
      time_ = 0.0f;
      a_offset = 1;
    }
    co_await engine::next_frame{};
  }
}

}  // namespace ns_tween
