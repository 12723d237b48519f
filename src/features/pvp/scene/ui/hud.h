// ns_scene_pvp_basic::hud: the PvP battle's HUD: the count-down and the three captions (the VS
// start, the win and the loss). The PvP battle has no stage name; its give-up button acts as the
// back key.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "src/features/dungeon/scene/ui/remain_time.h"
#include "src/model/battle/scene_ingame/ui/hud_abstract.h"

namespace ns_scene_pvp_basic {

class hud : public ns_scene_ingame::hud_abstract {
 public:
  static constexpr const char* TAG = "ns_scene_pvp_basic.hud";

  void init() override;
  // VS_START, WIN and LOSE show their caption (true); CLEAR is the base's; anything else false.
  bool onTextShow(game_enum::text_type in_type) override;
  void onStageNameShow() override {}
  bool hide_game_text() override;
  bool set_battle_start() override { return true; }
  // The seconds left; false without the count-down.
  bool set_battle_time(float in_time) override;
  void onGiveupClick();

  // Template data.
  void set_remain_time(ns_scene_dungeon::remain_time* in_value) { remain_time_ = in_value; }
  void set_captions(engine::game_object* in_start, engine::game_object* in_win, engine::game_object* in_lose) {
    obj_start_ = in_start;
    obj_win_ = in_win;
    obj_lose_ = in_lose;
  }
  ns_scene_dungeon::remain_time* remain_time_widget() const { return remain_time_.get(); }
  engine::game_object* obj_start() const { return obj_start_.get(); }
  engine::game_object* obj_win() const { return obj_win_.get(); }
  engine::game_object* obj_lose() const { return obj_lose_.get(); }

 private:
  engine::ref<ns_scene_dungeon::remain_time> remain_time_;
  engine::ref<engine::game_object> obj_start_;
  engine::ref<engine::game_object> obj_win_;
  engine::ref<engine::game_object> obj_lose_;
};

}  // namespace ns_scene_pvp_basic
