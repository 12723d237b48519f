// ns_scene_dungeon::hud_dungeon: what every dungeon run's HUD shares over the battle HUD: the
// dungeon and level, the count-down, the reward of the run so far, the boss gauge, the name banner
// shown when the battle begins, the monsters' buff line and the exit button. Each dungeon's HUD
// says how its stage line and its dungeon counters read; both are written again whenever the
// dungeon's figures change.
#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "src/features/dungeon/scene/ui/remain_time.h"
#include "src/features/dungeon/scene/ui/stage_name_dungeon.h"
#include "src/framework/core/infinity_number.h"
#include "src/model/battle/scene_ingame/ui/boss_gauge_abstract.h"
#include "src/model/battle/scene_ingame/ui/hud_abstract.h"
#include "src/model/battle/scene_ingame/ui/monster_buff.h"

namespace ns_scene_dungeon {

class hud_dungeon : public ns_scene_ingame::hud_abstract {
 public:
  static constexpr const char* TAG = "ns_scene_dungeon.hud_dungeon";

  bool add_event() override;
  bool remove_event() override;
  void init() override;
  void onStageNameShow() override;
  // The battle HUD's reset, then the gauge hidden, both info lines written, the count-down
  // cleared and the buff line hidden. False when the battle HUD's reset refused.
  bool reset() override;
  // The boss gauge refreshed, the buff line refreshed and the name banner raised. True.
  bool set_battle_start() override;
  bool set_battle_time(float in_time) override;

  // Each dungeon's own lines.
  virtual bool set_stage_info() = 0;
  virtual bool set_dungeon_info() = 0;

  bool set_stage_info_internal(const std::string& in_str);
  // The reward's text; false for a null value or without the text (the text stays as it was).
  bool set_reward(const lib_infinity_number::infinity_number* in_value);
  bool reset_remain_time();
  bool refresh_monster_buff();
  bool hide_boss_gauge();
  // A timed gauge that found a boss is shown (true); the plain hit-point gauge, or a timed one
  // without a boss, is hidden (false).
  bool reset_buss_gauge();
  // Click sound, then the back key's event: the scene asks whether to leave.
  void onExitClick();

  // Template data.
  void set_txt_stage(engine::ui::text* in_txt) { txt_stage_ = in_txt; }
  void set_remain_time(remain_time* in_value) { remain_time_ = in_value; }
  void set_txt_reward(engine::ui::text* in_txt) { txt_reward_ = in_txt; }
  void set_boss_gauge(ns_scene_ingame::boss_gauge_abstract* in_value) { boss_gauge_ = in_value; }
  void set_stage_name(stage_name_dungeon* in_value) { stage_name_ = in_value; }
  void set_monster_buff(ns_scene_ingame::monster_buff* in_value) { monster_buff_ = in_value; }
  engine::ui::text* txt_stage() const { return txt_stage_.get(); }
  remain_time* remain_time_widget() const { return remain_time_.get(); }
  engine::ui::text* txt_reward() const { return txt_reward_.get(); }
  ns_scene_ingame::boss_gauge_abstract* boss_gauge() const { return boss_gauge_.get(); }
  stage_name_dungeon* stage_name() const { return stage_name_.get(); }
  ns_scene_ingame::monster_buff* monster_buff_widget() const { return monster_buff_.get(); }

 protected:
  hud_dungeon() = default;

 private:
  void onDungeonInfoRefresh() { set_dungeon_info(); }

  engine::ref<engine::ui::text> txt_stage_;
  engine::ref<remain_time> remain_time_;
  engine::ref<engine::ui::text> txt_reward_;
  engine::ref<ns_scene_ingame::boss_gauge_abstract> boss_gauge_;
  engine::ref<stage_name_dungeon> stage_name_;
  engine::ref<ns_scene_ingame::monster_buff> monster_buff_;
};

}  // namespace ns_scene_dungeon
