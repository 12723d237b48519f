/*
 * Keeps a particle effect's life as a few flags and a clock instead of simulating particles.
 * play_self starts the clock, simulate moves it on and ends emission, and alive_self decides from
 * emit_end_ and the lifetime when playing_ may drop. The public calls act on this system first,
 * then on the ones below it.
 */
#include "engine/particles/particle_system.h"

#include <cmath>

#include "engine/core/app.h"
#include "engine/core/game_object.h"

namespace engine {

void particle_system::set_start_size(float min_size, float max_size) {
  if (min_size > max_size) std::swap(min_size, max_size);
  start_size_min_ = min_size;
  start_size_max_ = max_size;
}

bool particle_system::alive_self() const {
  if (!playing_) return false;
  if (emitting_) return true;
  // The last particle is taken to be born at emit_end_: emission stopped at 2 s with a lifetime of
  // 1 s keeps the system alive until just before 3 s.
  return has_particles_ && time_ < emit_end_ + static_cast<double>(start_lifetime_);
}

bool particle_system::is_alive(bool with_children) const {
  if (alive_self()) return true;
  if (!with_children) return false;
  for (const particle_system* p : game_obj().get_components_in_children<particle_system>(true)) {
    if (p != this && p->alive_self()) return true;
  }
  return false;
}

void particle_system::play_self() {
  playing_ = true;
  emitting_ = true;
  has_particles_ = true;
  time_ = 0.0;
  emit_end_ = 0.0;
}

void particle_system::stop_self(stop_behavior behavior) {
  // Guarded so that a second stop does not move emit_end_ later and lengthen the life of the last
  // particles.
  if (emitting_) {
    emitting_ = false;
    emit_end_ = time_;
  }
  if (behavior == stop_behavior::stop_emitting_and_clear) has_particles_ = false;
  if (!alive_self()) playing_ = false;
}

void particle_system::play(bool with_children) {
  play_self();
  if (!with_children) return;
  for (particle_system* p : game_obj().get_components_in_children<particle_system>(true)) {
    if (p != this) p->play_self();
  }
}

void particle_system::stop(bool with_children, stop_behavior behavior) {
  stop_self(behavior);
  if (!with_children) return;
  for (particle_system* p : game_obj().get_components_in_children<particle_system>(true)) {
    if (p != this) p->stop_self(behavior);
  }
}

void particle_system::clear(bool with_children) {
  has_particles_ = false;
  // A system that still emits plays on after a clear; one that was only waiting for its last
  // particles is finished.
  if (playing_ && !emitting_) playing_ = false;
  if (!with_children) return;
  for (particle_system* p : game_obj().get_components_in_children<particle_system>(true)) {
    // Passes false because the list already holds the deeper systems, so none needs to search
    // again.
    if (p != this) p->clear(false);
  }
}

void particle_system::simulate(double seconds) {
  // Written as a negated test so that a NaN step is refused along with zero and negative ones.
  if (!playing_ || !(seconds > 0.0)) return;
  time_ += seconds;
  if (emitting_ && !loop_ && time_ >= static_cast<double>(duration_)) {
    emitting_ = false;
    // Takes the planned end, not the clock, so a long frame adds no life: with duration 5 and a
    // step to 5.3, emission ends at 5.
    emit_end_ = duration_;
  }
  if (!alive_self()) playing_ = false;
}

void particle_system::on_enable() {
  if (play_on_awake_) play_self();
}

void particle_system::update() { simulate(unscaled_ ? app().unscaled_delta_time() : app().delta_time()); }

}  // namespace engine
