// ns_scene_dungeon_vorun::hud: the vorun run's HUD: "<dungeon> <level>" with the level in red; no
// counters and no reward.
#pragma once

#include "src/features/dungeon/scene/ui/hud_dungeon.h"

namespace ns_scene_dungeon_vorun {

class hud final : public ns_scene_dungeon::hud_dungeon {
 public:
  static constexpr const char* TAG = "ns_scene_dungeon_vorun.hud";

  bool set_stage_info() override;
  bool set_dungeon_info() override { return true; }
};

}  // namespace ns_scene_dungeon_vorun
