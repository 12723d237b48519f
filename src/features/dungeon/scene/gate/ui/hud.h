// ns_scene_dungeon_gate::hud: the gate run's HUD: "<dungeon> <level>" and the counters of monsters
// killed, monsters left and the run's reward so far, rewritten whenever the gate store's run
// counters change.
#pragma once

#include "src/features/dungeon/gate/dungeon_gate_info_mgr.h"
#include "src/features/dungeon/ui/scene/hud_line.h"

namespace ns_scene_dungeon_gate {

class hud final
    : public ns_scene_dungeon::hud_line<ns_dungeon::gate::dungeon_gate_info_mgr, ns_dungeon::dungeon_enum::index::GATE> {
 public:
  static constexpr const char* TAG = "ns_scene_dungeon_gate.hud";
};

}  // namespace ns_scene_dungeon_gate
