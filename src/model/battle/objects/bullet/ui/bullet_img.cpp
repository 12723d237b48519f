/*
 * Flies an image from the attacker to a point in the target's hit box. init and set_data both lead
 * through set_info, which places, aims, scales and starts the bullet, at once or after a delay.
 * The move object then drives the flight and calls back into onUpdated and onArrived. did_start_
 * marks the flight between start_move and arrival, and both callbacks ignore calls outside it.
 */
#include "src/model/battle/objects/bullet/ui/bullet_img.h"

#include <cmath>

#include "src/model/battle/objects/bullet/bullet_mgr.h"
#include "src/model/battle/objects/bullet/ui/bullet_move_curve.h"
#include "src/model/battle/objects/bullet/ui/bullet_move_linear.h"
#include "src/model/battle/objects/particle/particle_mgr.h"
#include "src/model/battle/unit/unit.h"

namespace ns_bullet {

bool bullet_img::init(const record_ptr& in_data) {
  if (!in_data) return false;
  type_ = bullet_enum::item_type::IMG;
  const std::shared_ptr<bullet_data> row = take_record(in_data);
  if (!row) return false;
  // The move object must exist before set_info, which already starts the flight. Any move type
  // other than CURVE flies straight.
  if (row->move_type() == bullet_enum::move_type::CURVE) {
    bullet_move_ = std::make_unique<bullet_move_curve>();
  } else {
    bullet_move_ = std::make_unique<bullet_move_linear>();
  }
  set_info(*row);
  return true;
}

// The move object of init still fits, because the pool is asked by bullet index and the same index
// means the same row.
bool bullet_img::set_data(const record_ptr& in_data) {
  const std::shared_ptr<bullet_data> row = take_record(in_data);
  if (!row) return false;
  set_info(*row);
  return true;
}

bool bullet_img::check_rotation(const bullet_data& in_row) {
  return in_row.move_type() == bullet_enum::move_type::CURVE && in_row.shape() != bullet_enum::shape::CIRCLE;
}

void bullet_img::look_at(engine::vec3 in_from, engine::vec3 in_to) {
  // Straight down gives 90 - 90 = 0, to the right 90 + 0 = 90 and straight up 90 + 90 = 180.
  const float angle = 90.0f + std::atan2(in_to.y - in_from.y, in_to.x - in_from.x) * RAD_TO_DEG;
  engine::vec3 e = transform().local_euler_angles();
  e.z = angle;
  transform().set_local_euler_angles(e);
}

bool bullet_img::set_info(const bullet_data& in_row) {
  need_rotation_ = check_rotation(in_row);
  if (place_at_start()) prev_pos_ = position();
  if (find_dest(DEST_JITTER, dest_)) {
    look_at(position(), bullet_obj_data_->target_data().get_unit()->position());
  }
  // The scale is taken after placing, since it is given the bullet's current y.
  const float s = bullet_mgr::instance().calc_scale(bullet_index_, is_from_boss(), position().y);
  transform().set_local_scale({s, s, 1.0f});
  if (bullet_move_) {
    bullet_move_->set_info(bullet_index_, position(), dest_, bullet_enum::DEFAULT_VEL + in_row.speed_offset());
  }
  return start_bullet();
}

bool bullet_img::start_bullet() {
  if (!bullet_obj_data_ || did_start_) return false;
  if (bullet_obj_data_->delay() != 0.0f) {
    start_routine(start_after_delay(bullet_obj_data_->delay()));
    return true;
  }
  return start_move();
}

engine::routine bullet_img::start_after_delay(float in_delay) {
  co_await engine::wait_seconds{in_delay};
  // The wait may outlast the record or the move object, so both are checked again.
  if (!bullet_obj_data_ || !bullet_move_ || did_start_) co_return;
  start_move();
}

bool bullet_img::start_move() {
  if (!bullet_move_) return false;
  // Set before the move starts, so that an arrival reported from inside start_move would still
  // pass the guard in onArrived.
  did_start_ = true;
  return bullet_move_->start_move(
      &game_obj(), [this] { onArrived(); }, [this] { onUpdated(); });
}

void bullet_img::onUpdated() {
  if (!bullet_obj_data_ || !did_start_ || !need_rotation_) return;
  const engine::vec3 now = position();
  look_at(prev_pos_, now);
  prev_pos_ = now;
}

void bullet_img::onArrived() {
  if (!bullet_obj_data_ || !did_start_) return;
  // Cleared first, so a second arrival does nothing. The effect must precede dispatch_complete,
  // because the list answers completion with reset, which clears dest_.
  did_start_ = false;
  stop_tween();
  do_hurt();
  show_effect();
  dispatch_complete();
}

bool bullet_img::show_effect() {
  return ns_particle::particle_mgr::instance().show_particle(ns_particle::particle_enum::type::HIT_NORMAL_1, dest_.x,
                                                             dest_.y, 0.0f, 1.0f);
}

bool bullet_img::reset() {
  bullet_abstract::reset();
  dest_ = {};
  return true;
}

// The base stops the tween before the move object is freed.
void bullet_img::dispose() {
  bullet_abstract::dispose();
  dest_ = {};
  bullet_move_.reset();
}

}  // namespace ns_bullet
