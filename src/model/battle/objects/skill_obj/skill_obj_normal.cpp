/*
 * Drives one play through two timer callbacks. play starts both timers before the sound, and each
 * callback carries the play_id_ it was started under, so onDoEffect and onComplete can drop calls
 * from an earlier play. do_effect and complete then guard themselves with did_do_effect_ and
 * did_complete_ before handing over to skill_obj_mgr. The visuals stand apart from this path:
 * subclasses call play_effect themselves once the timers run.
 */
#include "src/model/battle/objects/skill_obj/skill_obj_normal.h"

#include "src/services/app/shell/camera_mgr.h"
#include "src/services/app/sound/sound_helper.h"
#include "src/model/battle/objects/effect/effect_mgr.h"
#include "src/model/battle/objects/particle/particle_mgr.h"
#include "src/model/battle/objects/skill_obj/skill_obj_mgr.h"
#include "src/services/game/timer.h"

namespace ns_skill_obj {

bool skill_obj_normal::play() {
  if (!set_timer()) return false;
  play_sound();
  return true;
}

bool skill_obj_normal::play_sound() const {
  return ns_sound::sound_helper::instance().play_effect_skill(static_cast<int>(skill_index()));
}

bool skill_obj_normal::set_timer() {
  if (!skill_obj_info_) return false;
  ns_timer::timer* t = ns_timer::timer::instance();
  if (!t) return false;
  // Raised before either timer starts, so both share the new id. After a second play the id is 2,
  // and a late callback holding 1 returns at once.
  const std::uint64_t play_id = ++play_id_;
  // A weak pointer keeps pending timers from holding the object alive. The object must be owned by
  // a shared_ptr, otherwise lock gives null and neither callback does anything.
  const std::weak_ptr<skill_obj_normal> self = weak_from_this();
  t->start_using_sec(
      ns_timer::timer_enum::type::SKILL_OBJ_DO_EFFECT, skill_obj_info_->effect_time(), false,
      [self, play_id](const obj_list&) {
        if (auto obj = self.lock()) obj->onDoEffect(play_id);
      },
      nullptr, false);
  t->start_using_sec(
      ns_timer::timer_enum::type::SKILL_OBJ_COMPLETE, skill_obj_info_->complete_time(), false,
      [self, play_id](const obj_list&) {
        if (auto obj = self.lock()) obj->onComplete(play_id);
      },
      nullptr, false);
  return true;
}

void skill_obj_normal::onDoEffect(std::uint64_t in_play_id) {
  if (in_play_id != play_id_) return;
  do_effect();
}

void skill_obj_normal::onComplete(std::uint64_t in_play_id) {
  if (in_play_id != play_id_) return;
  // Must come before complete, whose did_complete_ flag would block it. If the effect timer has
  // already fired, this call just returns false.
  do_effect();
  complete();
}

bool skill_obj_normal::do_effect() {
  if (did_do_effect_ || did_complete_) return false;
  // Set before the calls below, so a nested call to do_effect cannot land the effect twice.
  did_do_effect_ = true;
  shake();
  return skill_obj_mgr::instance().do_effect(skill_obj_data_, true);
}

bool skill_obj_normal::complete() {
  if (did_complete_) return false;
  did_complete_ = true;
  return skill_obj_mgr::instance().dispatch_skill_obj_complete(this);
}

bool skill_obj_normal::shake() const {
  if (!skill_obj_info_) return false;
  return ns_camera::camera_mgr::instance().shake(skill_obj_info_->shake_amount(), skill_obj_info_->shake_time());
}

bool skill_obj_normal::play_effect(float in_center_x, float in_center_y, float in_width_half, float in_height_half,
                                   float in_delay_sec, engine::vec2 in_scale, engine::game_object* in_parent) const {
  if (!skill_obj_info_) return false;
  // The kind decides which enum the plain integer sub_type is cast to, so a row's kind and sub
  // type must be set as a pair.
  switch (skill_obj_info_->get_obj_type()) {
    case skill_obj_info::obj_type::RIG:
      return ns_effect::effect_mgr::instance().dispatch_make(
          static_cast<ns_effect::effect_enum::type>(skill_obj_info_->sub_type()), in_center_x, in_center_y,
          in_width_half, in_height_half, in_delay_sec, in_scale,
          skill_obj_info_->is_effect_need_parent() ? in_parent : nullptr, false);
    case skill_obj_info::obj_type::PARTICLE:
      return ns_particle::particle_mgr::instance().show_particle(
          static_cast<ns_particle::particle_enum::type>(skill_obj_info_->sub_type()), in_center_x, in_center_y,
          in_delay_sec, 1.0f);
    default:
      return false;
  }
}

void skill_obj_normal::dispose() {
  // Makes pending timers stale before the data goes, so they stop at the id check and never reach
  // do_effect with empty pointers.
  ++play_id_;
  skill_data_.reset();
  skill_obj_data_.reset();
  skill_obj_info_.reset();
}

}  // namespace ns_skill_obj
