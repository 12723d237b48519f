// ns_tween::tween_alpha_ui_abstract: a frame-stepped alpha fade of the UI elements on the object
// (or under it), on the scaled clock: passes from src to dest alpha, optionally back again, a
// number of times or without end, with one completion call. Subclasses say which elements fade.
// The element list is re-collected at most every 0.1 s so that children added meanwhile fade too.
#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace ns_tween {

class tween_alpha_ui_abstract : public engine::component {
 public:
  using callback = std::function<void()>;

  // Restarts the fade (a running one ends without calling back); true.
  bool start(callback in_callback);
  // False, nothing changed, for a duration not above 0 or equal alphas (compared unclamped).
  bool start(float in_duration, float in_src_alpha, float in_dest_alpha, callback in_callback);
  // Ends the fade without calling back; true.
  bool stop();
  // False when no callback is stored.
  bool dispatch_callback();

  virtual void init() = 0;
  virtual bool refresh_render_list() = 0;
  virtual bool set_alpha(float in_alpha) = 0;
  virtual float get_alpha() const = 0;

  bool is_playing() const { return is_playing_; }
  float duration() const { return duration_; }
  void set_duration(float v) { duration_ = v; }
  float src_alpha() const { return src_alpha_; }
  float dest_alpha() const { return dest_alpha_; }
  void set_alphas(float in_src, float in_dest) {
    src_alpha_ = in_src;
    dest_alpha_ = in_dest;
  }
  bool is_include_children() const { return is_include_children_; }
  void set_is_include_children(bool v) { is_include_children_ = v; }
  bool is_auto_play() const { return is_auto_play_; }
  void set_is_auto_play(bool v) { is_auto_play_ = v; }
  int loop_count() const { return loop_count_; }
  void set_loop_count(int v) { loop_count_ = v; }
  bool is_auto_hide() const { return is_auto_hide_; }
  void set_is_auto_hide(bool v) { is_auto_hide_ = v; }
  bool is_ping_pong() const { return is_ping_pong_; }
  void set_is_ping_pong(bool v) { is_ping_pong_ = v; }
  float ping_pong_delay() const { return ping_pong_delay_; }
  void set_ping_pong_delay(float v) { ping_pong_delay_ = v; }
  float time() const { return time_; }
  int current_loop_count() const { return current_loop_count_; }

 protected:
  tween_alpha_ui_abstract() = default;
  void awake() override;
  void on_enable() override;
  void start() override;
  void on_disable() override;
  void on_destroy() override;

  engine::routine onUpdate();

  float duration_ = 1.0f;
  float src_alpha_ = 1.0f;
  float dest_alpha_ = 0.0f;
  bool is_auto_play_ = false;
  int loop_count_ = 1;
  bool is_include_children_ = true;
  bool is_auto_hide_ = false;
  bool is_ping_pong_ = true;
  float ping_pong_delay_ = 0.0f;
  float time_ = 0.0f;
  int current_loop_count_ = 0;

 private:
  void halt();

  engine::routine_handle routine_;
  bool is_playing_ = false;  // the routine handle is set
  callback callback_;
  bool did_init_ = false;
  int generation_ = 0;
};

}  // namespace ns_tween
