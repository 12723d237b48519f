/*
 * Picks the attack object by the unit's kind and makes a new one at each call, so two calls for
 * one unit share no attack state.
 */
#include "src/battle/rules/attack/util_attack_make.h"

#include "src/battle/rules/attack/unit_attack_normal.h"
#include "src/battle/unit/unit.h"

namespace ns_unit {

std::shared_ptr<unit_attack_abstract> util_attack_make::make_unit_attack(unit* in_unit) const {
  if (!in_unit) return nullptr;
  switch (in_unit->unit_type()) {
    case unit_enum::unit_type::HERO:
    case unit_enum::unit_type::SOLDIER:
    case unit_enum::unit_type::GAME_OBJ:
    case unit_enum::unit_type::MONSTER:
      return std::make_shared<unit_attack_normal>(in_unit, 0.0f);
    default:
      return nullptr;
  }
}

}  // namespace ns_unit
