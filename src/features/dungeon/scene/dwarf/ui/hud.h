// ns_scene_dungeon_dwarf::hud: the dwarf run's HUD: "<dungeon> <level>" and the counters of normal
// dwarfs and dwarf kings killed, dwarfs left and the run's reward so far, rewritten whenever the
// dwarf store's run counters change.
#pragma once

#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "src/features/dungeon/scene/ui/hud_dungeon.h"

namespace ns_scene_dungeon_dwarf {

class hud final : public ns_scene_dungeon::hud_dungeon {
 public:
  static constexpr const char* TAG = "ns_scene_dungeon_dwarf.hud";

  bool set_stage_info() override;
  bool set_dungeon_info() override;
  bool set_normal_kill_count(int in_count);
  bool set_boss_kill_count(int in_count);
  bool set_monster_remain_count(int in_count);

  // Template data.
  void set_txt_normal_kill(engine::ui::text* in_txt) { txt_normal_kill_ = in_txt; }
  void set_txt_boss_kill(engine::ui::text* in_txt) { txt_boss_kill_ = in_txt; }
  void set_txt_monster_remain(engine::ui::text* in_txt) { txt_monster_remain_ = in_txt; }

 private:
  engine::ref<engine::ui::text> txt_normal_kill_;
  engine::ref<engine::ui::text> txt_boss_kill_;
  engine::ref<engine::ui::text> txt_monster_remain_;
};

}  // namespace ns_scene_dungeon_dwarf
