// ns_unit::util_attack: turns one projectile of an attack into its record (start point, attack
// and damage types, critical ratio) and hands it to the bullet manager, which launches it after
// its frame delay. Shared; owns the projectile-type utility; main thread only.
#pragma once

#include <memory>

#include "src/model/battle/objects/bullet/bullet_enum.h"
#include "src/model/battle/objects/bullet/util_bullet.h"
#include "src/model/battle/objects/skill_enum.h"
#include "src/framework/core/infinity_number.h"

namespace ns_skill {
class skill_effect_data;
}  // namespace ns_skill

namespace ns_unit {

class unit;
class unit_target_data;

class util_attack {
 public:
  static constexpr const char* TAG = "ns_unit.util_attack";
  using number = lib_infinity_number::infinity_number;

  static util_attack& instance();

  // False without owner or target entry, or when the target is the owner. A start of (0, 0)
  // means the owner's centre.
  bool make_bullet(unit* in_unit, const unit_target_data* in_target_data, ns_bullet::bullet_enum::index in_bullet_index,
                   ns_skill::skill_enum::index in_skill_index,
                   const std::shared_ptr<ns_skill::skill_effect_data>& in_skill_effect_data, const number* in_attack,
                   float in_attack_add_ratio, float in_damage_add_ratio, float in_delay_sec,
                   float in_knock_back_distance, bool in_use_hurt_ani, float in_splash_ratio, float in_shake_time,
                   int in_delay_frame, bool in_is_skill_attack, float in_start_x, float in_start_y,
                   bool in_is_sub_attack, bool in_is_critical, bool in_is_real) const;
  // The attacker's critical ratio for a critical blow on a present target; 0 otherwise.
  float find_critical_ratio(const unit* in_unit, const unit* in_target, bool in_is_critical) const;
  // No attack effect exists; false.
  bool make_attack_effect(unit* in_unit, int in_delay_frame) const {
    (void)in_unit, (void)in_delay_frame;
    return false;
  }

  const ns_bullet::util_bullet& get_util_bullet() const { return util_bullet_; }

 private:
  util_attack() = default;

  ns_bullet::util_bullet util_bullet_;
};

}  // namespace ns_unit
