// ns_unit::util_attack_make: makes a unit's attack object, through the maker of the unit's kind.
// Every kind attacks with a normal attack with no delay between its projectiles. Held by each
// unit brain; stateless.
#pragma once

#include <memory>

#include "src/model/battle/unit/game_obj_enum.h"
#include "src/model/battle/unit/hero_enum.h"
#include "src/model/battle/unit/monster_enum.h"
#include "src/model/battle/unit/soldier_enum.h"

namespace ns_unit {

class unit;
class unit_attack_abstract;

class util_attack_make {
 public:
  static constexpr const char* TAG = "ns_unit.util_attack_make";

  // The kind's attack for heroes, soldiers, game objects and monsters; null for any other kind
  // or no unit.
  std::shared_ptr<unit_attack_abstract> make_unit_attack(unit* in_unit) const;
  // Each kind's maker, by the unit's row.
  std::shared_ptr<unit_attack_abstract> make_unit_attack_hero(hero::hero_enum::index in_index, unit* in_unit) const;
  std::shared_ptr<unit_attack_abstract> make_unit_attack_soldier(soldier::soldier_enum::index in_index,
                                                                 unit* in_unit) const;
  std::shared_ptr<unit_attack_abstract> make_unit_attack_monster(monster::monster_enum::index in_index,
                                                                 unit* in_unit) const;
  std::shared_ptr<unit_attack_abstract> make_unit_attack_game_obj(game_obj::game_obj_enum::index in_index,
                                                                  unit* in_unit) const;
  // A normal attack with no delay between projectiles.
  std::shared_ptr<unit_attack_abstract> make_unit_attack_common(unit* in_unit) const;
};

}  // namespace ns_unit
