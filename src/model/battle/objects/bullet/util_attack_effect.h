// ns_bullet::util_attack_effect: the hit effect of a direct hit (a blow without projectile), shown
// at the attacker's hit point before the hit is applied: the slam particle for the two big
// bosses, the plain hit particle (red and larger when critical) for everyone else. The raid's
// third side shows none. Stateless; each bullet list owns one.
#pragma once

#include <memory>

#include "src/model/battle/objects/bullet/attack_effect_data.h"
#include "src/model/battle/objects/bullet/bullet_obj_data.h"
#include "src/model/battle/unit/hero_enum.h"
#include "src/model/battle/unit/monster_enum.h"
#include "src/model/battle/unit/soldier_enum.h"

namespace ns_unit {
class unit;
}  // namespace ns_unit

namespace ns_bullet {

class util_attack_effect {
 public:
  static constexpr const char* TAG = "ns_bullet.util_attack_effect";

  // True when the effect was handed on and accepted; false for no record, no attacker, an
  // attacker of OTHER_TEAM or without a hit point, or when the manager refuses.
  bool set_effect_bullet_none(const bullet_obj_data* in_data) const;

  // Null for no unit.
  std::unique_ptr<attack_effect_data> get_attack_effect_data(const ns_unit::unit* in_unit, bool in_is_critical) const;
  std::unique_ptr<attack_effect_data> get_attack_effect_data_monster(ns_unit::monster::monster_enum::index in_index,
                                                                     bool in_is_critical) const;
  std::unique_ptr<attack_effect_data> get_attack_effect_data_hero(ns_unit::hero::hero_enum::index in_index,
                                                                  bool in_is_critical) const;
  std::unique_ptr<attack_effect_data> get_attack_effect_data_soldier(ns_unit::soldier::soldier_enum::index in_index,
                                                                     bool in_is_critical) const;
  std::unique_ptr<attack_effect_data> get_attack_effect_data_default(bool in_is_critical) const;
};

}  // namespace ns_bullet
