// ns_scene_dungeon_flame::controller: the flame scene's controller: the final boss's death (monster
// 95) counts as a boss kill, any other monster's as a normal one.
#pragma once

#include "src/features/dungeon/scene/dungeon_family.h"
#include "src/features/dungeon/scene/flame/scene_dungeon_flame.h"

namespace ns_scene_dungeon_flame {

class controller final : public ns_scene_dungeon::controller_dungeon_family<scene_dungeon_flame> {
 public:
  static constexpr const char* TAG = "ns_scene_dungeon_flame.controller";
  static constexpr int BOSS_UNIT_INDEX = 95;

 protected:
  bool count_kill(const ns_unit::unit_dead_data& in_data) override;
};

}  // namespace ns_scene_dungeon_flame

extern template class ns_scene_dungeon::controller_dungeon_family<ns_scene_dungeon_flame::scene_dungeon_flame>;
