// ns_dungeon::dungeon_monster_rule: what a dungeon scene adds to its monsters: the defence element
// and the difficulty abilities of the level being played in its dungeon (dungeon_mgr's monster
// buff rules). The dungeon folder registers one for each dungeon that has them (dwarf, flame,
// vorun; the gate's monsters get none). Stateless besides its scene and dungeon.
#pragma once

#include "src/features/dungeon/dungeon_enum.h"
#include "src/model/battle/unit/monster/scene_monster_rule.h"

namespace ns_dungeon {

class dungeon_monster_rule : public ns_unit::monster::scene_monster_rule {
 public:
  static constexpr const char* TAG = "ns_dungeon.dungeon_monster_rule";

  dungeon_monster_rule(ns_scene::scene_enum::index in_scene, dungeon_enum::index in_dungeon)
      : scene_(in_scene), dungeon_(in_dungeon) {}

  ns_scene::scene_enum::index scene_index() const override { return scene_; }
  // The element of the dungeon's selected level.
  property get_monster_property() const override;
  // The selected level's dodge and damage-taken reductions by element.
  bool make_monster_ability(ns_ability::ability_container* io_ability_data, property in_defense) const override;
  // Each monster keeps its own HP.
  const number* monster_hp() const override { return nullptr; }
  const number* monster_hp_max() const override { return nullptr; }

 private:
  ns_scene::scene_enum::index scene_;
  dungeon_enum::index dungeon_;
};

}  // namespace ns_dungeon
