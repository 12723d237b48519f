// ns_bullet::util_bullet: the attack and damage types a unit's projectiles carry. Skill and
// add-on shots say so; otherwise a monster carries its own attack type and every kind its own
// damage-number style, from the kinds' maps (NORMAL when a map has none). Stateless; owned by
// util_attack.
#pragma once

#include "src/model/battle/unit/unit_enum.h"

namespace ns_unit {
class unit;
}  // namespace ns_unit

namespace ns_bullet {

class util_bullet {
 public:
  static constexpr const char* TAG = "ns_bullet.util_bullet";

  ns_unit::unit_enum::attack_type get_attack_type(const ns_unit::unit* in_unit, bool in_is_skill_attack,
                                                  bool in_is_sub_attack) const;
  ns_unit::unit_enum::damage_type get_damage_type(const ns_unit::unit* in_unit, bool in_is_skill_attack) const;
};

}  // namespace ns_bullet
