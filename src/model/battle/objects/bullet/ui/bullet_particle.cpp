/*
 * Runs a particle projectile as a chain of timed waits: taking a record places it, fixes its
 * destination and travel time, then starts it at once or after the record's delay. The flight
 * itself is a wait of time_, followed by the hit and, later, the completion call. did_start_ marks
 * the span from start to arrival and keeps a second start out.
 */
#include "src/model/battle/objects/bullet/ui/bullet_particle.h"

#include "src/model/battle/objects/bullet/ui/bullet_move_abstract.h"

namespace ns_bullet {

bool bullet_particle::init(const record_ptr& in_data) {
  if (!in_data) return false;
  type_ = bullet_enum::item_type::PARTICLE;
  const std::shared_ptr<bullet_data> row = take_record(in_data);
  if (!row) return false;
  set_info(*row);
  return true;
}

bool bullet_particle::set_data(const record_ptr& in_data) {
  const std::shared_ptr<bullet_data> row = take_record(in_data);
  if (!row) return false;
  set_info(*row);
  return true;
}

bool bullet_particle::set_info(const bullet_data& in_row) {
  // Placement comes first because set_move_info() measures the distance from the current position.
  place_at_start();
  find_dest(DEST_JITTER, dest_);
  set_move_info(bullet_enum::DEFAULT_VEL + in_row.speed_offset());
  return start_bullet();
}

bool bullet_particle::set_move_info(float in_vel) {
  time_ = bullet_move_abstract::calc_time(transform().position(), dest_, in_vel);
  vel_ = in_vel;
  return true;
}

bool bullet_particle::start_bullet() {
  if (!bullet_obj_data_ || did_start_) return false;
  if (bullet_obj_data_->delay() != 0.0f) {
    start_routine(start_after_delay(bullet_obj_data_->delay()));
    return true;
  }
  return start_internal();
}

bool bullet_particle::start_internal() {
  if (!bullet_obj_data_ || did_start_) return false;
  did_start_ = true;
  start_routine(arrive_after_delay());
  return true;
}

engine::routine bullet_particle::start_after_delay(float in_delay) {
  co_await engine::wait_seconds{in_delay};
  // The record is checked again because it may have been let go during the wait.
  if (!bullet_obj_data_) co_return;
  start_internal();
}

// With a record delay of 0.2 and a time_ of 0.5, the hit falls at 0.7 seconds and the completion
// at 1.7.
engine::routine bullet_particle::arrive_after_delay() {
  co_await engine::wait_seconds{time_};
  onArrived();
  co_await engine::wait_seconds{COMPLETE_DELAY_SEC};
  dispatch_complete();
}

void bullet_particle::onArrived() {
  if (!bullet_obj_data_ || !did_start_) return;
  // Cleared on arrival, since start_bullet() refuses while it is set.
  did_start_ = false;
  do_hurt();
}

}  // namespace ns_bullet
