// ns_bullet::bullet_obj_data: one projectile of an attack, from its maker to one target: what the
// hit pipeline needs when it lands (attacker, attack, types, ratios, critical ratio, knock-back,
// whether the hit is real) and where it flies from. Made by util_attack, handed to bullet_mgr;
// the attacker is a weak handle (it may die while the projectile flies). An instant hit (index
// NONE) takes its hit box from the target's snapshot.
#pragma once

#include <memory>
#include <optional>

#include "engine/core/ref.h"
#include "src/model/battle/objects/bullet/bullet_enum.h"
#include "src/model/battle/objects/skill_enum.h"
#include "src/model/battle/unit/unit_enum.h"
#include "src/model/battle/unit/unit_target_data.h"
#include "src/framework/core/infinity_number.h"
#include "src/framework/core/rect_center.h"

namespace ns_skill {
class skill_effect_data;
}  // namespace ns_skill

namespace ns_unit {
class unit;
}  // namespace ns_unit

namespace ns_bullet {

class bullet_obj_data {
 public:
  using number = lib_infinity_number::infinity_number;

  struct values {
    float critical_ratio = 0.0f;
    bullet_enum::index bullet_index = bullet_enum::index::NONE;
    float start_x = 0.0f;
    float start_y = 0.0f;
    ns_skill::skill_enum::index skill_index = ns_skill::skill_enum::index::NONE;
    std::shared_ptr<ns_skill::skill_effect_data> skill_effect_data;
    float delay = 0.0f;
    float attack_add_ratio = 0.0f;
    float damage_add_ratio = 0.0f;
    float knock_back_distance = 0.0f;
    bool use_hurt_ani = true;
    float splash_ratio = 0.0f;
    float shake_time = 0.0f;
    ns_unit::unit_enum::attack_type attack_type = ns_unit::unit_enum::attack_type::NORMAL;
    ns_unit::unit_enum::damage_type damage_type = ns_unit::unit_enum::damage_type::NORMAL;
    bool is_real = true;
  };

  bullet_obj_data(ns_unit::unit* in_src_unit, const ns_unit::unit_target_data& in_target_data,
                  std::shared_ptr<number> in_attack, const values& in_values);

  ns_unit::unit* src_unit() const { return src_unit_.get(); }
  const ns_unit::unit_target_data& target_data() const { return target_data_; }
  const number* attack() const { return attack_.get(); }
  float critical_ratio() const { return values_.critical_ratio; }
  bullet_enum::index bullet_index() const { return values_.bullet_index; }
  float start_x() const { return values_.start_x; }
  float start_y() const { return values_.start_y; }
  ns_skill::skill_enum::index skill_index() const { return values_.skill_index; }
  const std::shared_ptr<ns_skill::skill_effect_data>& skill_effect_data() const { return values_.skill_effect_data; }
  float delay() const { return values_.delay; }
  float attack_add_ratio() const { return values_.attack_add_ratio; }
  float damage_add_ratio() const { return values_.damage_add_ratio; }
  float knock_back_distance() const { return values_.knock_back_distance; }
  bool use_hurt_ani() const { return values_.use_hurt_ani; }
  float splash_ratio() const { return values_.splash_ratio; }
  float shake_time() const { return values_.shake_time; }
  ns_unit::unit_enum::attack_type attack_type() const { return values_.attack_type; }
  ns_unit::unit_enum::damage_type damage_type() const { return values_.damage_type; }
  bool is_real() const { return values_.is_real; }
  // Where the effects of the hit appear; none until the projectile knows it.
  const std::optional<ns_rect::rect_center>& hit_rect() const { return hit_rect_; }
  void set_hit_rect(const std::optional<ns_rect::rect_center>& in_value) { hit_rect_ = in_value; }

 private:
  engine::ref<ns_unit::unit> src_unit_;
  ns_unit::unit_target_data target_data_;
  std::shared_ptr<number> attack_;
  values values_;
  std::optional<ns_rect::rect_center> hit_rect_;
};

}  // namespace ns_bullet
