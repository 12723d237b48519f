// ns_unit::monster::scene_monster_rule: what a side mode's battle scene adds to the monsters
// fought in it: their defence element and difficulty abilities by the level being played (the
// dwarf, flame and vorun dungeons), or the one HP they all fight with (the raid's boss). The
// folder that owns the scene registers one, naming its scene; a monster asks the current scene's
// rule when its stats are reset. The main stage's monsters follow the stage, never a rule.
// Registered rules live for the process (a folder's static object); main thread only.
#pragma once

#include "src/framework/core/infinity_number.h"
#include "src/model/battle/rules/property_enum.h"
#include "src/services/game/scene_enum.h"

namespace ns_ability {
class ability_container;
}  // namespace ns_ability

namespace ns_unit::monster {

class scene_monster_rule {
 public:
  using number = lib_infinity_number::infinity_number;
  using property = ns_property::property_enum::index;

  virtual ~scene_monster_rule() = default;

  // The battle scene this rule belongs to.
  virtual ns_scene::scene_enum::index scene_index() const = 0;
  // The element the scene's monsters defend with; NONE when the scene gives them none.
  virtual property get_monster_property() const = 0;
  // Adds the scene's abilities to a monster's container, by the element it defends with; false
  // when the scene adds none (or for no container).
  virtual bool make_monster_ability(ns_ability::ability_container* io_ability_data, property in_defense) const = 0;
  // The HP every monster of the scene shares, current and maximum, owned by the scene's folder
  // for the process; null when each monster has its own.
  virtual const number* monster_hp() const = 0;
  virtual const number* monster_hp_max() const = 0;
};

}  // namespace ns_unit::monster
