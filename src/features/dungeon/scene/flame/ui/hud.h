// ns_scene_dungeon_flame::hud: the flame run's HUD: "<dungeon> <level>" and the counters of monsters
// killed, monsters left and the run's reward so far, rewritten whenever the flame store's run
// counters change.
#pragma once

#include "src/features/dungeon/flame/dungeon_flame_info_mgr.h"
#include "src/features/dungeon/ui/scene/hud_line.h"

namespace ns_scene_dungeon_flame {

class hud final
    : public ns_scene_dungeon::hud_line<ns_dungeon::flame::dungeon_flame_info_mgr, ns_dungeon::dungeon_enum::index::FLAME> {
 public:
  static constexpr const char* TAG = "ns_scene_dungeon_flame.hud";
};

}  // namespace ns_scene_dungeon_flame
