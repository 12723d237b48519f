/*
 * Completes the description of one projectile, packs it into a record together with its own copy
 * of the attack value, and passes the record to the bullet manager. Callers may therefore give the
 * address of a local number, as attack_start_internal does.
 */
#include "src/model/battle/rules/attack/util_attack.h"

#include "src/model/battle/objects/bullet/bullet_mgr.h"
#include "src/model/battle/objects/bullet/bullet_obj_data.h"
#include "src/model/battle/rules/stat/unit_stat.h"
#include "src/model/battle/unit/unit.h"
#include "src/model/battle/unit/unit_target_data.h"

namespace ns_unit {

util_attack& util_attack::instance() {
  static util_attack util;
  return util;
}

float util_attack::find_critical_ratio(const unit* in_unit, const unit* in_target, bool in_is_critical) const {
  if (!in_is_critical || !in_unit || !in_target || !in_unit->stat()) return 0.0f;
  return in_unit->stat()->critical_ratio();
}

bool util_attack::make_bullet(unit* in_unit, const unit_target_data* in_target_data,
                              ns_bullet::bullet_enum::index in_bullet_index, ns_skill::skill_enum::index in_skill_index,
                              const std::shared_ptr<ns_skill::skill_effect_data>& in_skill_effect_data,
                              const number* in_attack, float in_attack_add_ratio, float in_damage_add_ratio,
                              float in_delay_sec, float in_knock_back_distance, bool in_use_hurt_ani,
                              float in_splash_ratio, float in_shake_time, int in_delay_frame, bool in_is_skill_attack,
                              float in_start_x, float in_start_y, bool in_is_sub_attack, bool in_is_critical,
                              bool in_is_real) const {
  // An entry whose unit is gone passes this test, as only the owner itself is refused;
  // find_critical_ratio then gives it 0.
  if (!in_unit || !in_target_data || in_target_data->get_unit() == in_unit) return false;
  ns_bullet::bullet_obj_data::values v;
  v.start_x = in_start_x;
  v.start_y = in_start_y;
  // Both coordinates have to be exactly 0 for the centre to be used: a start of (0, 5) is kept as
  // given.
  if (in_start_x == 0.0f && in_start_y == 0.0f) {
    v.start_x = in_unit->center_x();
    v.start_y = in_unit->center_y();
  }
  v.attack_type = util_bullet_.get_attack_type(in_unit, in_is_skill_attack, in_is_sub_attack);
  v.damage_type = util_bullet_.get_damage_type(in_unit, in_is_skill_attack);
  v.critical_ratio = find_critical_ratio(in_unit, in_target_data->get_unit(), in_is_critical);
  v.bullet_index = in_bullet_index;
  v.skill_index = in_skill_index;
  v.skill_effect_data = in_skill_effect_data;
  v.delay = in_delay_sec;
  v.attack_add_ratio = in_attack_add_ratio;
  v.damage_add_ratio = in_damage_add_ratio;
  v.knock_back_distance = in_knock_back_distance;
  v.use_hurt_ani = in_use_hurt_ani;
  v.splash_ratio = in_splash_ratio;
  v.shake_time = in_shake_time;
  v.is_real = in_is_real;
  // Copied because the record is launched after a delay, when the caller's number may no longer
  // exist.
  auto attack = in_attack ? std::make_shared<number>(*in_attack) : nullptr;
  auto record = std::make_shared<ns_bullet::bullet_obj_data>(in_unit, *in_target_data, std::move(attack), v);
  // The two delays travel apart: the seconds sit in the record, the frames go to the manager with
  // this call.
  return ns_bullet::bullet_mgr::instance().make_bullet(record, in_delay_frame);
}

}  // namespace ns_unit
