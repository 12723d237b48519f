// ns_scene_dungeon_dwarf::controller: the dwarf scene's controller: a dwarf king's death (monster
// 24) counts as a boss kill, any other dwarf's as a normal one, and after every death one more
// reserved dwarf joins the fight while the level has dwarfs left to make.
#pragma once

#include "src/features/dungeon/scene/dungeon_family.h"
#include "src/features/dungeon/scene/dwarf/scene_dungeon_dwarf.h"

namespace ns_scene_dungeon_dwarf {

class controller final : public ns_scene_dungeon::controller_dungeon_family<scene_dungeon_dwarf> {
 public:
  static constexpr const char* TAG = "ns_scene_dungeon_dwarf.controller";
  static constexpr int BOSS_UNIT_INDEX = 24;

  // Queues the dwarfs the level still allows and puts the first of them into battle at in_pos_x
  // (0: behind the last enemy); false when none is made.
  bool make_dwarf(float in_pos_x);

 protected:
  bool count_kill(const ns_unit::unit_dead_data& in_data) override;
  bool after_enemy_dead() override { return make_dwarf(0.0f); }
};

}  // namespace ns_scene_dungeon_dwarf

extern template class ns_scene_dungeon::controller_dungeon_family<ns_scene_dungeon_dwarf::scene_dungeon_dwarf>;
