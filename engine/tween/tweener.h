// The tween library: moves, scales, rotations, renderer fades, position shakes and value tweens
// of scene objects.
//
// One process-wide tweener holds every running tween; it steps them once per frame as an update
// system of the running app (after the components' updates), on the scaled clock unless a tween
// asks for unscaled time. A tween belongs to its target object: it pauses while the object is
// inactive and ends silently (no completion call) once the object is destroyed. Start values of
// moves, scales, rotations and shakes are read when the tween starts, after its delay.
// Callbacks may start and stop tweens freely, the stepped one included.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/vec2.h"
#include "engine/core/vec3.h"
#include "engine/tween/ease.h"

namespace engine {

class app;
class game_object;

enum class loop_type { none, loop, ping_pong };

enum class tween_kind { move, scale, rotate, alpha, shake, value };

// Axes a move touches (the others keep their value).
enum axis : std::uint8_t { axis_x = 1, axis_y = 2, axis_z = 4, axis_all = 7 };

struct tween_options {
  float time = 1.0f;   // seconds of one pass; not above 0 ends the tween at its first step
  float delay = 0.0f;  // seconds before the tween starts
  ease_type ease = ease_type::linear;
  loop_type loop = loop_type::none;
  // Passes (loop) or there-and-back trips (ping_pong) before the tween completes; 0 or less
  // with a loop type runs without end and never completes.
  int loops = 0;
  bool unscaled = false;  // count real time rather than game time
  std::function<void()> on_complete;
};

using tween_id = std::int64_t;

class tweener {
 public:
  static constexpr const char* TAG = "engine.tweener";

  static tweener& instance();
  // Drops every tween without calling anything and reseeds the shake's random numbers.
  void reset();

  // World position (or local when `local`) to `to`, only on the given axes. `on_update` runs
  // after each step has placed the object.
  tween_id move_to(game_object& target, vec3 to, tween_options options, std::uint8_t axes = axis_all,
                   bool local = false, std::function<void()> on_update = {});
  // World position along a smooth curve from where the object stands through every point of
  // `points`, ending at the last (a uniform Catmull-Rom spline; its passes split the time evenly).
  tween_id move_path(game_object& target, std::vector<vec3> points, tween_options options,
                     std::function<void()> on_update = {});
  tween_id scale_to(game_object& target, vec3 to, tween_options options);
  // Local Euler angles (degrees), component by component, without wrapping.
  tween_id rotate_to(game_object& target, vec3 euler_to, tween_options options);
  // Shakes the local position by up to `amount` on each axis, dying away over the time; the
  // object is put back where it stood when the shake ends or is stopped.
  tween_id shake_position(game_object& target, vec3 amount, tween_options options);
  // Alpha of the material colour of the object's renderers (and its descendants' when asked);
  // the start is the first renderer's alpha.
  tween_id alpha_to(game_object& target, float alpha, tween_options options, bool include_children = false);
  tween_id value(game_object& target, float from, float to, tween_options options,
                 std::function<void(float)> on_update);
  tween_id value(game_object& target, vec2 from, vec2 to, tween_options options,
                 std::function<void(vec2)> on_update);

  // Stopping calls no completion. Each answers how many tweens it ended.
  int stop(tween_id id);
  int stop(const game_object& target);
  int stop(const game_object& target, tween_kind kind);
  int stop_all();
  int stop_all(tween_kind kind);

  bool running(tween_id id) const;
  int count(const game_object& target) const;
  int count(const game_object& target, tween_kind kind) const;
  int count() const;

  // Runs one step of every tween; the app's update system calls it.
  void step(app& a);

 private:
  enum class value_form : std::uint8_t { none, float1, vec2d };

  struct entry {
    tween_id id = 0;
    tween_kind kind = tween_kind::value;
    ref<game_object> target;
    tween_options options;
    value_form form = value_form::none;
    std::uint8_t axes = axis_all;
    bool local = false;
    bool started = false;
    bool forward = true;
    bool dead = false;
    int passes_done = 0;
    double delay_left = 0.0;
    double elapsed = 0.0;  // within the current pass
    vec3 from{};
    vec3 to{};
    std::vector<vec3> path;  // only for path moves: start, points..., filled at start
    std::function<void()> on_update;
    std::function<void(float)> on_float;
    std::function<void(vec2)> on_vec2;
  };

  tweener() = default;
  static std::unique_ptr<entry> new_entry(tween_kind kind, game_object& target, tween_options options);
  tween_id add(std::unique_ptr<entry> e);
  void advance(entry& e, double dt);
  void finish(entry& e);
  void notify(entry& e, float eased);
  void ensure_system();
  void begin(entry& e);
  // Places the target for progress t of the current pass and answers the eased progress.
  float apply(entry& e, float t);
  void end_shake(entry& e);
  float shake_noise();
  static vec3 read(const entry& e);
  static void write(entry& e, vec3 v);
  void compact();

  // Owned one by one so that an entry stays put while callbacks add tweens during a step.
  std::vector<std::unique_ptr<entry>> entries_;
  tween_id next_id_ = 1;
  bool stepping_ = false;
  app* installed_ = nullptr;
  std::weak_ptr<int> installed_token_;
  std::mt19937 rng_{20240611u};
};

}  // namespace engine
