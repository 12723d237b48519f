/*
 * Handles a unit's answer to a blow it has taken. The general step use_ability merely reports
 * whether the unit could answer, while use_reflect_internal sends part of the damage back through
 * util_hurt, with the former attacker now as the one being hurt.
 */
#include "src/model/battle/rules/ability/util_ability_after_hurt.h"

#include <optional>

#include "src/model/battle/rules/ability/ability_stat_data.h"
#include "src/model/battle/rules/hurt/util_hurt.h"
#include "src/model/battle/unit/unit.h"

namespace ns_unit {

util_ability_after_hurt& util_ability_after_hurt::instance() {
  static util_ability_after_hurt util;
  return util;
}

bool util_ability_after_hurt::use_ability(unit* in_hurt_unit, unit* in_from_unit,
                                          const lib_infinity_number::infinity_number* in_damage,
                                          unit_enum::attack_type in_attack_type, bool in_is_enable_reflect) const {
  (void)in_from_unit, (void)in_damage, (void)in_attack_type, (void)in_is_enable_reflect;
  return in_hurt_unit && !in_hurt_unit->is_dead() && in_hurt_unit->ability_data();
}

bool util_ability_after_hurt::use_reflect_internal(unit* in_hurt_unit, unit* in_from_unit,
                                                   const lib_infinity_number::infinity_number* in_damage,
                                                   const ns_ability::ability_stat_data* in_ability_stat_data) const {
  (void)in_hurt_unit;
  // The pointer tests must stay ahead of is_enable_use, which is called through the record.
  if (!in_ability_stat_data || !in_from_unit || !in_damage || !in_ability_stat_data->is_enable_use(0.0f, false)) {
    return false;
  }
  // Scales a copy, since the caller's damage is const: a blow of 200 with ratio 0.5 sends back
  // 100.
  lib_infinity_number::infinity_number reflected(*in_damage);
  reflected.multiply(in_ability_stat_data->ratio(), true);
  // Kept in a local because hurt takes a pointer to it; without a hit area it gets null.
  const std::optional<ns_rect::rect_center> hit_rect = in_from_unit->rect_hit();
  return util_hurt::instance().hurt(
      in_from_unit, nullptr, &reflected, unit_enum::attack_type::REFLECT, unit_enum::damage_type::REFLECT, 0.0f, 0.0f,
      ns_skill::skill_enum::index::NONE, ns_buff::buff_enum::index::NONE, false, 0.0f, 0.0f, false,
      unit_enum::unit_type::NONE, -1, hit_rect ? &*hit_rect : nullptr, ns_bullet::bullet_enum::index::NONE, true);
}

}  // namespace ns_unit
