// ns_scene_dungeon_flame::brain: the flame scene's brain over the fourteen dungeon states.
#pragma once

#include "src/features/dungeon/scene/brain_dungeon.h"
#include "src/features/dungeon/scene/flame/game_data.h"

namespace ns_scene_dungeon_flame {

class scene_dungeon_flame;

class brain final : public ns_scene_dungeon::brain_dungeon<scene_dungeon_flame, game_data> {
 public:
  explicit brain(ns_scene_ingame::scene_ingame_abstract* in_scene) { init(in_scene); }
};

}  // namespace ns_scene_dungeon_flame

extern template class ns_scene_dungeon::brain_dungeon<ns_scene_dungeon_flame::scene_dungeon_flame,
                                                      ns_scene_dungeon_flame::game_data>;
