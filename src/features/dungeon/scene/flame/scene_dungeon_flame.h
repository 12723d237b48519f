// ns_scene_dungeon_flame::scene_dungeon_flame: the flame dungeon's battle scene (DUNGEON_FLAME, 60 s
// a run): a line of bosses at rising levels ending in the final boss; the run is cleared when the
// final boss is killed.
#pragma once

#include "src/features/dungeon/scene/dungeon_family.h"

namespace ns_scene_dungeon_flame {

class brain;
class controller;
class game_data;

class scene_dungeon_flame final
    : public ns_scene_dungeon::scene_dungeon_family<scene_dungeon_flame, brain, controller, game_data> {
 public:
  static constexpr const char* TAG = "ns_scene_dungeon_flame.scene_dungeon_flame";
  static const ns_scene_dungeon::dungeon_run_def& run();
};

}  // namespace ns_scene_dungeon_flame

extern template class ns_scene_dungeon::scene_dungeon_family<
    ns_scene_dungeon_flame::scene_dungeon_flame, ns_scene_dungeon_flame::brain, ns_scene_dungeon_flame::controller,
    ns_scene_dungeon_flame::game_data>;
