/*
 * Ramps my team's walking speed linearly between two values. The event handler stores the ramp and
 * marks it as playing; each update then moves vel_ one step and writes it to hero_mgr, until the
 * target is passed and stop clears everything.
 */
#include "src/model/battle/scene_ingame/hero_vel_accel.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "src/model/battle/unit/hero/hero_mgr.h"
#include "src/services/game/game_event_mgr.h"

namespace ns_scene_ingame {

namespace {
// The tolerance scales with the larger value, about 0.000003 for speeds near 3; the tiny floor
// lets two zeros compare as equal.
bool nearly_equal(float in_a, float in_b) {
  const float tolerance = std::max(0.000001f * std::max(std::fabs(in_a), std::fabs(in_b)),
                                   8.0f * std::numeric_limits<float>::min());
  return std::fabs(in_b - in_a) < tolerance;
}
}  // namespace

bool hero_vel_accel::add_event() {
  if (!CustomCallback::add_event()) return false;
  game_event_mgr::instance().event_hero_vel_accel.add(this, &hero_vel_accel::onHeroVelAccel);
  return true;
}

bool hero_vel_accel::remove_event() {
  if (!CustomCallback::remove_event()) return false;
  game_event_mgr::instance().event_hero_vel_accel.remove(this, &hero_vel_accel::onHeroVelAccel);
  return true;
}

void hero_vel_accel::onHeroVelAccel(float in_vel_start, float in_vel_target, float in_accel) {
  // The rate is a magnitude, as update takes the direction from start and target; a negative one
  // is ignored and leaves a running ramp untouched.
  if (in_accel < 0.0f) return;
  vel_start_ = in_vel_start;
  vel_target_ = in_vel_target;
  accel_ = in_accel;
  if (nearly_equal(in_vel_start, in_vel_target)) {
    stop();
    return;
  }
  is_playing_ = true;
  vel_ = in_vel_start;
}

bool hero_vel_accel::update(float in_time_elapsed) {
  if (in_time_elapsed <= 0.0f || !is_playing_ || accel_ < 0.0f) return false;
  const float step = accel_ * in_time_elapsed;
  bool is_end = false;
  if (vel_start_ < vel_target_) {
    vel_ += step;
    // Reaching the target exactly does not end the ramp. From 0 to 2 at rate 4 with 0.25 s steps,
    // vel_ goes 1, 2, then 3, which is cut to 2 and ends it.
    is_end = vel_ > vel_target_;
  } else {
    vel_ -= step;
    is_end = vel_ < vel_target_;
  }
  if (is_end) vel_ = vel_target_;
  ns_unit::hero::hero_mgr::instance().set_move_vel(ns_team::team_enum::team_type::MY_TEAM, vel_);
  // Must follow the write above, since stop zeroes vel_.
  if (is_end) stop();
  return true;
}

bool hero_vel_accel::stop() {
  is_playing_ = false;
  vel_ = vel_start_ = vel_target_ = accel_ = 0.0f;
  return true;
}

}  // namespace ns_scene_ingame
