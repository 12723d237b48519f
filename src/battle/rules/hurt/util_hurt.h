// ns_unit::util_hurt: the one entry of every blow a unit takes (projectiles, skill effects,
// damage-over-time ticks, reflected damage). This form lands a real blow as its damage: a blow
// of less than 1 deals 1; the target's hit points drop, its gauge shows, a target brought below
// 1 dies (with its death animation), and a living target that is not a hero flinches. Shield,
// dodge, the damage formula, effects and numbers, the berserker gauge, ability hooks and
// knock-back join it with the hit pipeline. Shared, stateless; main thread only.
#pragma once

#include "src/battle/objects/bullet/bullet_enum.h"
#include "src/battle/objects/buff/buff_enum.h"
#include "src/battle/objects/skill_enum.h"
#include "src/battle/unit/unit_enum.h"
#include "src/core/rect_center.h"

namespace lib_infinity_number {
class infinity_number;
}  // namespace lib_infinity_number

namespace ns_unit {

class unit;

class util_hurt {
 public:
  static constexpr const char* TAG = "ns_unit.util_hurt";
  using number = lib_infinity_number::infinity_number;

  static util_hurt& instance();

  // False for no target, a target that cannot be hit, or an attacker of the raid's third side;
  // otherwise the landed blow's answer.
  bool hurt(unit* in_hurt_unit, unit* in_from_unit, const number* in_attack, unit_enum::attack_type in_attack_type,
            unit_enum::damage_type in_damage_type, float in_attack_add_ratio, float in_damage_add_ratio,
            ns_skill::skill_enum::index in_skill_index, ns_buff::buff_enum::index in_dps_buff_index,
            bool in_is_enable_reflect, float in_critical_ratio, float in_knock_back_distance,
            bool in_use_hurt_ani, unit_enum::unit_type in_dps_unit_type, int in_dps_unit_index,
            const ns_rect::rect_center* in_hit_rect, ns_bullet::bullet_enum::index in_bullet_index, bool in_is_real);

  // The landed blow: an effect-only blow (not real) only answers true; a real one deals its
  // damage, then death or the flinch. False for no target or no damage.
  bool hurt_internal(unit* in_hurt_unit, unit* in_from_unit, const number* in_attack,
                     unit_enum::attack_type in_attack_type, bool in_use_hurt_ani, bool in_is_real);

 private:
  util_hurt() = default;
};

}  // namespace ns_unit
