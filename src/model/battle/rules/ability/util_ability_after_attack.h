// ns_unit::util_ability_after_attack: the moment an attacker offers its abilities after its blow
// landed (buffs or skills on hit). No ability of the game acts there: the step only says whether
// the attacker could have answered. Stateless, shared.
#pragma once

#include "src/model/battle/objects/bullet/bullet_enum.h"
#include "src/model/battle/objects/skill_enum.h"
#include "src/model/battle/rules/ability_enum.h"
#include "src/framework/core/infinity_number.h"
#include "src/framework/core/rect_center.h"

namespace ns_ability {
class ability_container;
}  // namespace ns_ability

namespace ns_unit {

class unit;

class util_ability_after_attack {
 public:
  // The log tag as the game has always written it.
  static constexpr const char* TAG = "ns_unit.util_ability_after_attak";

  static util_ability_after_attack& instance();

  // True when the attacker exists and holds abilities; nothing happens.
  bool use_ability(unit* in_from, unit* in_to, const lib_infinity_number::infinity_number* in_damage,
                   bool in_is_skill_attack, ns_skill::skill_enum::index in_skill_index, bool in_is_main_target,
                   const lib_infinity_number::infinity_number* in_attack, float in_attack_add_ratio,
                   float in_damage_add_ratio, float in_knock_back_distance, const ns_rect::rect_center* in_hit_rect,
                   ns_bullet::bullet_enum::index in_bullet_index) const;

  // The ability's buff from the attacker onto the target when the container holds its numbers;
  // false for NONE, a missing container or unit, or a boss target when bosses are excepted.
  bool use_buff(ns_ability::ability_enum::index in_index, const ns_ability::ability_container* in_ability_data,
                unit* in_from, unit* in_to, bool in_is_except_boss) const;
  // The ability's skill on the target when the container holds its numbers.
  bool use_skill(ns_ability::ability_enum::index in_index, const ns_ability::ability_container* in_ability_data,
                 unit* in_from, unit* in_to) const;
  // Nothing happens: true.
  bool use_make_obj_from_bullet(unit* in_from, unit* in_to) const {
    (void)in_from, (void)in_to;
    return true;
  }
  // Nothing happens: false.
  bool use_self_destruct(unit* in_from, unit* in_to) const {
    (void)in_from, (void)in_to;
    return false;
  }

 private:
  util_ability_after_attack() = default;
};

}  // namespace ns_unit
