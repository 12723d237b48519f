// A particle system on a scene object (hit sparks, dust, buff circles). Headless it draws
// nothing but keeps the state the game reads: playing, emitting and alive. A play emits for
// `duration` seconds (without end when looping); each particle lives `start_lifetime` seconds,
// so the system stays alive until the last one emitted has died. Start size (a constant range)
// and start colour are what effects scale and tint. Runs on the scaled clock in its update;
// plays when its object becomes active when play_on_awake is set (the default).
#pragma once

#include "engine/core/color.h"
#include "engine/core/component.h"

namespace engine {

class particle_system : public component {
 public:
  static constexpr const char* TAG = "engine.particle_system";

  enum class stop_behavior { stop_emitting, stop_emitting_and_clear };

  float duration() const { return duration_; }
  void set_duration(float s) { duration_ = s > 0.0f ? s : 0.0f; }
  bool loop() const { return loop_; }
  void set_loop(bool v) { loop_ = v; }
  float start_lifetime() const { return start_lifetime_; }
  void set_start_lifetime(float s) { start_lifetime_ = s > 0.0f ? s : 0.0f; }
  float start_size_min() const { return start_size_min_; }
  float start_size_max() const { return start_size_max_; }
  // A constant range; a reversed pair is put in order.
  void set_start_size(float min_size, float max_size);
  void set_start_size(float size) { set_start_size(size, size); }
  color start_color() const { return start_color_; }
  void set_start_color(color c) { start_color_ = c; }
  bool play_on_awake() const { return play_on_awake_; }
  void set_play_on_awake(bool v) { play_on_awake_ = v; }
  bool use_unscaled_time() const { return unscaled_; }
  void set_use_unscaled_time(bool v) { unscaled_ = v; }

  // Starts a play from the beginning (clearing what was alive), on the child systems too when
  // asked (every particle system below this object).
  void play(bool with_children = true);
  void stop(bool with_children = true, stop_behavior behavior = stop_behavior::stop_emitting);
  void clear(bool with_children = true);

  bool is_emitting() const { return playing_ && emitting_; }
  // Played, not stopped, and still has particles or emission left.
  bool is_playing() const { return playing_ && alive_self(); }
  bool is_stopped() const { return !is_playing(); }
  // Whether this system (and, when asked, any child system) still emits or has live particles.
  bool is_alive(bool with_children = true) const;
  // Seconds since the play began.
  float time() const { return static_cast<float>(time_); }

  // Runs the system on by `seconds` (the update does this with the frame's time).
  void simulate(double seconds);

 protected:
  void on_enable() override;
  void on_disable() override { stop(false, stop_behavior::stop_emitting_and_clear); }
  void update() override;

 private:
  bool alive_self() const;
  void play_self();
  void stop_self(stop_behavior behavior);

  float duration_ = 5.0f;
  bool loop_ = true;
  float start_lifetime_ = 1.0f;
  float start_size_min_ = 1.0f;
  float start_size_max_ = 1.0f;
  color start_color_ = color::white();
  bool play_on_awake_ = true;
  bool unscaled_ = false;

  bool playing_ = false;
  bool emitting_ = false;
  bool has_particles_ = false;  // false once cleared
  double time_ = 0.0;
  double emit_end_ = 0.0;  // when emission stopped (valid once emitting_ is false)
};

}  // namespace engine
