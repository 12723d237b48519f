// ns_scene_game::hud: the main stage's HUD. It shows the campaign position, switches between the
// boss challenge group (waves 1 to 9) and the boss gauge (wave 10) as the fight starts, plays the
// boss or vorun caption, shows the clear and fail captions and carries the menu buttons, which
// open their screens by popup index; a screen that cannot open shows the common "coming soon"
// notice. Between fights it offers the sleep-mode button, which hides when a fight is ready.
#pragma once

#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "src/model/battle/scene_game/ui/boss_battle.h"
#include "src/model/battle/scene_game/ui/boss_stage_text.h"
#include "src/model/battle/scene_game/ui/btn_sleep_mode.h"
#include "src/model/battle/scene_ingame/ui/boss_gauge_time.h"
#include "src/model/battle/scene_ingame/ui/hud_abstract.h"
#include "src/model/battle/scene_ingame/ui/monster_buff.h"
#include "src/model/battle/scene_ingame/ui/stage_name.h"

namespace ns_scene_game {

class hud : public ns_scene_ingame::hud_abstract {
 public:
  static constexpr const char* TAG = "ns_scene_game.hud";

  void init() override;
  bool onTextShow(game_enum::text_type in_type) override;
  void onStageNameShow() override;
  bool reset() override;
  bool hide_game_text() override;
  bool set_battle_start() override;
  bool set_battle_time(float) override { return true; }

  bool refresh_battle();
  bool show_boss_gauge();
  bool hide_boss_gauge();
  bool show_boss_battle();
  bool hide_boss_battle();
  bool check_show_stage_text();
  bool set_stage_info();
  bool refresh_monster_buff() { return monster_buff_ && monster_buff_->refresh(); }
  // "{level} {chapter} {stage}-{wave}" of the current campaign position.
  static std::string str_stage_info();

  // Menu buttons.
  void onOptionClick();
  void onHeroClick();
  void onSoldierClick();
  void onEquipmentClick();
  void onTrophyClick();
  void onDungeonClick();
  void onShopClick();
  void onStageClick();
  void onMissionClick();
  void onRankingClick();
  void onAttendanceClick();
  void onGrowPassClick();
  // The community page in the device's browser; the notice when no address is configured.
  void onCafeClick();

  // Template data.
  void set_txt_stage(engine::ui::text* in_txt) { txt_stage_ = in_txt; }
  void set_txt_fail(engine::ui::text* in_txt) { txt_fail_ = in_txt; }
  void set_boss_battle(boss_battle* in_value) { boss_battle_ = in_value; }
  void set_boss_gauge(ns_scene_ingame::boss_gauge_time* in_value) { boss_gauge_ = in_value; }
  void set_boss_stage_text(boss_stage_text* in_value) { boss_stage_text_ = in_value; }
  void set_vorun_stage_text(boss_stage_text* in_value) { vorun_stage_text_ = in_value; }
  void set_btn_sleep_mode(btn_sleep_mode* in_value) { btn_sleep_mode_ = in_value; }
  void set_monster_buff(ns_scene_ingame::monster_buff* in_value) { monster_buff_ = in_value; }
  void set_stage_name(ns_scene_ingame::stage_name* in_value) { stage_name_ = in_value; }
  ns_scene_ingame::monster_buff* monster_buff_widget() const { return monster_buff_.get(); }
  ns_scene_ingame::stage_name* stage_name_widget() const { return stage_name_.get(); }
  engine::ui::text* txt_stage() const { return txt_stage_.get(); }
  engine::ui::text* txt_fail() const { return txt_fail_.get(); }
  boss_battle* boss_battle_group() const { return boss_battle_.get(); }
  ns_scene_ingame::boss_gauge_time* boss_gauge() const { return boss_gauge_.get(); }
  boss_stage_text* boss_caption() const { return boss_stage_text_.get(); }
  boss_stage_text* vorun_caption() const { return vorun_stage_text_.get(); }

 private:
  // The click sound, then the open's answer; a screen that did not open shows the notice.
  static void open(bool in_did_open);

  engine::ref<engine::ui::text> txt_stage_;
  engine::ref<engine::ui::text> txt_fail_;
  engine::ref<boss_battle> boss_battle_;
  engine::ref<ns_scene_ingame::boss_gauge_time> boss_gauge_;
  engine::ref<boss_stage_text> boss_stage_text_;
  engine::ref<boss_stage_text> vorun_stage_text_;
  engine::ref<btn_sleep_mode> btn_sleep_mode_;
  engine::ref<ns_scene_ingame::monster_buff> monster_buff_;
  engine::ref<ns_scene_ingame::stage_name> stage_name_;
};

}  // namespace ns_scene_game
