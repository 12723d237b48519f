/*
 * Fills the widgets that the dungeon HUDs share and passes battle events on to them. reset puts
 * the HUD into its state before the battle, set_battle_start then brings up the gauge and the buff
 * line, and event_info_refresh rewrites the dungeon counters during the run. The widgets are
 * optional, so each access checks its reference first.
 */
#include "src/features/dungeon/scene/ui/hud_dungeon.h"

#include "src/features/dungeon/dungeon_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/model/battle/scene_ingame/ui/boss_gauge.h"
#include "src/services/app/sound/sound_helper.h"
#include "src/services/game/game_event_mgr.h"

namespace ns_scene_dungeon {

bool hud_dungeon::add_event() {
  // If the base refuses, the dungeon listener is not added either; remove_event mirrors this.
  if (!hud_abstract::add_event()) return false;
  ns_dungeon::dungeon_mgr::instance().event_info_refresh.add(this, &hud_dungeon::onDungeonInfoRefresh);
  return true;
}

bool hud_dungeon::remove_event() {
  if (!hud_abstract::remove_event()) return false;
  ns_dungeon::dungeon_mgr::instance().event_info_refresh.remove(this, &hud_dungeon::onDungeonInfoRefresh);
  return true;
}

void hud_dungeon::init() {
  // A dungeon HUD without one of its widgets still runs: each operation answers false for it.
  hud_abstract::init();
}

void hud_dungeon::onStageNameShow() {
  if (stage_name_) stage_name_->set_info();
}

bool hud_dungeon::reset() {
  if (!hud_abstract::reset()) return false;
  hide_boss_gauge();
  // These two lines are pure virtual and come from the derived HUD, so they must already work when
  // reset is called.
  set_stage_info();
  set_dungeon_info();
  reset_remain_time();
  if (monster_buff_) monster_buff_->hide();
  return true;
}

bool hud_dungeon::set_battle_start() {
  reset_buss_gauge();
  refresh_monster_buff();
  // The banner is raised by an event instead of a direct call on stage_name_; onStageNameShow is
  // the handler that fills it.
  game_event_mgr::instance().dispatch_stage_name_show();
  return true;
}

bool hud_dungeon::set_battle_time(float in_time) { return remain_time_ && remain_time_->set_value(in_time); }

bool hud_dungeon::set_stage_info_internal(const std::string& in_str) {
  if (!txt_stage_) return false;
  txt_stage_->set_text(in_str);
  return true;
}

bool hud_dungeon::set_reward(const lib_infinity_number::infinity_number* in_value) {
  if (!in_value || !txt_reward_) return false;
  txt_reward_->set_text(in_value->ToString());
  return true;
}

// A zero makes remain_time show an empty text, not a row of zeros.
bool hud_dungeon::reset_remain_time() { return remain_time_ && remain_time_->set_value(0.0f); }

bool hud_dungeon::refresh_monster_buff() { return monster_buff_ && monster_buff_->refresh(); }

bool hud_dungeon::hide_boss_gauge() {
  if (!boss_gauge_) return false;
  boss_gauge_->hide();
  return true;
}

bool hud_dungeon::reset_buss_gauge() {
  ns_scene_ingame::boss_gauge_abstract* gauge = boss_gauge_.get();
  if (!gauge) return false;
  // The cast also matches classes derived from boss_gauge. Such a gauge is hidden without its
  // reset being called.
  if (dynamic_cast<ns_scene_ingame::boss_gauge*>(gauge)) {
    gauge->hide();
    return false;
  }
  // For the other gauges the result of reset decides: true shows the gauge, false hides it so that
  // no empty bar stays on screen.
  if (gauge->reset()) {
    gauge->show();
    return true;
  }
  gauge->hide();
  return false;
}

void hud_dungeon::onExitClick() {
  ns_sound::sound_helper::instance().play_effect_btn_click();
  game_event_mgr::instance().dispatch_touch_back_btn();
}

}  // namespace ns_scene_dungeon
