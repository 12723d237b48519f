// ns_scene_dungeon_vorun::scene_dungeon_vorun: the vorun dungeon's battle scene (DUNGEON_VORUN, 40 s
// a run): the level's vorun alone; one kill clears the run. Its camera keeps the vorun at the
// view's right edge.
#pragma once

#include "src/features/dungeon/scene/dungeon_family.h"

namespace ns_scene_dungeon_vorun {

class brain;
class controller;
class game_data;

class scene_dungeon_vorun final
    : public ns_scene_dungeon::scene_dungeon_family<scene_dungeon_vorun, brain, controller, game_data> {
 public:
  static constexpr const char* TAG = "ns_scene_dungeon_vorun.scene_dungeon_vorun";
  static const ns_scene_dungeon::dungeon_run_def& run();
};

}  // namespace ns_scene_dungeon_vorun

extern template class ns_scene_dungeon::scene_dungeon_family<
    ns_scene_dungeon_vorun::scene_dungeon_vorun, ns_scene_dungeon_vorun::brain, ns_scene_dungeon_vorun::controller,
    ns_scene_dungeon_vorun::game_data>;
