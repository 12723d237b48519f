/*
 * Sends a unit to the maker of its type, and all four makers end in make_unit_attack_common, which
 * builds a unit_attack_normal. A different attack for one row belongs in that kind's maker, the
 * dispatch staying as it is.
 */
#include "src/model/battle/rules/attack/util_attack_make.h"

#include "src/model/battle/rules/attack/unit_attack_normal.h"
#include "src/model/battle/unit/unit.h"

namespace ns_unit {

std::shared_ptr<unit_attack_abstract> util_attack_make::make_unit_attack(unit* in_unit) const {
  if (!in_unit) return nullptr;
  // The row has a meaning only together with the unit type, so it is cast to a kind's enum inside
  // the matching case.
  const int index = in_unit->index();
  switch (in_unit->unit_type()) {
    case unit_enum::unit_type::HERO:
      return make_unit_attack_hero(static_cast<hero::hero_enum::index>(index), in_unit);
    case unit_enum::unit_type::SOLDIER:
      return make_unit_attack_soldier(static_cast<soldier::soldier_enum::index>(index), in_unit);
    case unit_enum::unit_type::GAME_OBJ:
      return make_unit_attack_game_obj(static_cast<game_obj::game_obj_enum::index>(index), in_unit);
    case unit_enum::unit_type::MONSTER:
      return make_unit_attack_monster(static_cast<monster::monster_enum::index>(index), in_unit);
    // A type without a maker gets no attack object, so callers have to expect null.
    default:
      return nullptr;
  }
}

std::shared_ptr<unit_attack_abstract> util_attack_make::make_unit_attack_hero(hero::hero_enum::index in_index,
                                                                              unit* in_unit) const {
  (void)in_index;
  return make_unit_attack_common(in_unit);
}

std::shared_ptr<unit_attack_abstract> util_attack_make::make_unit_attack_soldier(
    soldier::soldier_enum::index in_index, unit* in_unit) const {
  (void)in_index;
  return make_unit_attack_common(in_unit);
}

std::shared_ptr<unit_attack_abstract> util_attack_make::make_unit_attack_monster(
    monster::monster_enum::index in_index, unit* in_unit) const {
  (void)in_index;
  return make_unit_attack_common(in_unit);
}

std::shared_ptr<unit_attack_abstract> util_attack_make::make_unit_attack_game_obj(
    game_obj::game_obj_enum::index in_index, unit* in_unit) const {
  (void)in_index;
  return make_unit_attack_common(in_unit);
}

std::shared_ptr<unit_attack_abstract> util_attack_make::make_unit_attack_common(unit* in_unit) const {
  // With an interval of 0 the delay in seconds is 0 for each projectile, and only the frame delay
  // (0, 1, 2 and so on) still spaces them.
  return std::make_shared<unit_attack_normal>(in_unit, 0.0f);
}

}  // namespace ns_unit
