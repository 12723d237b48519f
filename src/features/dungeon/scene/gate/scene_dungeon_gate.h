// ns_scene_dungeon_gate::scene_dungeon_gate: the gate dungeon's battle scene (DUNGEON_GATE, 60 s a
// run): a line of normal monsters at rising levels ending in one boss; the run is cleared when a
// boss is killed.
#pragma once

#include "src/features/dungeon/scene/dungeon_family.h"

namespace ns_scene_dungeon_gate {

class brain;
class controller;
class game_data;

class scene_dungeon_gate final
    : public ns_scene_dungeon::scene_dungeon_family<scene_dungeon_gate, brain, controller, game_data> {
 public:
  static constexpr const char* TAG = "ns_scene_dungeon_gate.scene_dungeon_gate";
  static const ns_scene_dungeon::dungeon_run_def& run();
};

}  // namespace ns_scene_dungeon_gate

extern template class ns_scene_dungeon::scene_dungeon_family<
    ns_scene_dungeon_gate::scene_dungeon_gate, ns_scene_dungeon_gate::brain, ns_scene_dungeon_gate::controller,
    ns_scene_dungeon_gate::game_data>;
