// ns_unit::util_damage: the damage formula of a landed blow. A direct blow (SKILL_DIRECT,
// REFLECT) deals its attack; any other blow scales the attack by the critical ratio (normal
// blows only), the attack ratio (bonus, element rule and a 1 % random spread) and the damage
// ratio (bonus less the target's element guard), is divided by 500 in PvP and never deals less
// than 1. Stateless; held by util_hurt. All randomness comes from game_random.
#pragma once

#include <memory>
#include <string>

#include "src/model/battle/rules/property_enum.h"
#include "src/model/battle/unit/unit_enum.h"
#include "src/framework/core/infinity_number.h"

namespace ns_ability {
class ability_container;
}  // namespace ns_ability

namespace ns_unit {

class unit;
class unit_data;

class util_damage {
 public:
  static constexpr const char* TAG = "ns_unit.util_damage";
  using number = lib_infinity_number::infinity_number;
  using element = ns_property::property_enum::index;

  // Half-width of the random spread of the attack ratio.
  static constexpr float RAND_RATIO = 0.01f;
  // The summed ratio is clamped to this range.
  static constexpr float MAX_BUFF_RATIO = 100000.0f;
  static constexpr float MIN_BUFF_RATIO = -0.99f;
  // PvP blows are divided by this.
  static constexpr int PVP_DAMAGE_DIVISOR = 500;

  // The damage the target takes; null for no target or attack, or (for a blow that is not
  // direct) a target without record, stats or abilities. Of the attacker only its element is
  // read; the other attacker values are passed along for the formula's future terms.
  std::shared_ptr<number> calc_damage(unit* in_hurt_unit, const number* in_attack, unit_enum::attack_type in_attack_type,
                                      float in_attack_add_ratio, float in_damage_add_ratio, float in_critical_ratio,
                                      unit_enum::unit_type in_from_unit_type, int in_from_unit_index,
                                      int in_from_unit_sub_type, unit_enum::range_type in_from_range_type,
                                      int in_from_monster_type, element in_from_property,
                                      const std::string& in_from_name) const;
  // Bonus + element rule + the random spread.
  float calc_attack_ratio(float in_attack_add_ratio, bool in_is_skill_attack, element in_from_property,
                          element in_to_property) const;
  // Bonus less the target's guard against the attacker's element.
  float calc_damage_buff_ratio(bool in_is_skill_attack, const ns_ability::ability_container* in_ability_data,
                               const unit_data* in_unit_data, element in_from_property, const unit* in_hurt_unit,
                               float in_damage_add_ratio) const;
  // The damage, raised to 1 when below.
  number calc_damage_exception(const number& in_damage) const;
  // SKILL_DIRECT and REFLECT: the attack is the damage.
  static bool is_direct_attack(unit_enum::attack_type in_attack_type) {
    return in_attack_type == unit_enum::attack_type::SKILL_DIRECT ||
           in_attack_type == unit_enum::attack_type::REFLECT;
  }
};

}  // namespace ns_unit
