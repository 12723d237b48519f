// ns_scene_dungeon_flame::hud: the flame run's HUD: "<dungeon> <level>" and the counters of monsters
// killed, monsters left and the run's reward so far, rewritten whenever the flame store's run
// counters change.
#pragma once

#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "src/features/dungeon/scene/ui/hud_dungeon.h"

namespace ns_scene_dungeon_flame {

class hud final : public ns_scene_dungeon::hud_dungeon {
 public:
  static constexpr const char* TAG = "ns_scene_dungeon_flame.hud";

  bool set_stage_info() override;
  bool set_dungeon_info() override;
  bool set_monster_kill_count(int in_count);
  bool set_monster_remain_count(int in_count);

  // Template data.
  void set_txt_monster_kill(engine::ui::text* in_txt) { txt_monster_kill_ = in_txt; }
  void set_txt_monster_remain(engine::ui::text* in_txt) { txt_monster_remain_ = in_txt; }

 private:
  engine::ref<engine::ui::text> txt_monster_kill_;
  engine::ref<engine::ui::text> txt_monster_remain_;
};

}  // namespace ns_scene_dungeon_flame
