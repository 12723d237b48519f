// ns_unit::util_ability_after_attack: the moment an attacker offers its abilities after its blow
// landed (buffs or skills on hit). No ability of the game acts there: the step only says whether
// the attacker could have answered. Stateless, shared.
#pragma once

#include "src/battle/objects/bullet/bullet_enum.h"
#include "src/battle/objects/skill_enum.h"
#include "src/core/infinity_number.h"
#include "src/core/rect_center.h"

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

 private:
  util_ability_after_attack() = default;
};

}  // namespace ns_unit
