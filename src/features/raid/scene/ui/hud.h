// ns_scene_raid_nightcat::hud: the raid battle's HUD over the battle HUD: the count-down, the
// timed boss gauge (the boss's picture, its hp and the time left), and the three captions of the
// attempt (START, CLEAR, GAME_END). Its give-up button behaves as the back key.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "src/features/dungeon/scene/ui/remain_time.h"
#include "src/model/battle/scene_ingame/ui/boss_gauge_abstract.h"
#include "src/model/battle/scene_ingame/ui/hud_abstract.h"

namespace ns_scene_raid_nightcat {

class hud : public ns_scene_ingame::hud_abstract {
 public:
  static constexpr const char* TAG = "ns_scene_raid_nightcat.hud";

  // The base's init, then the five references checked.
  void init() override;
  // Every caption hidden, then obj_start for START, obj_clear for CLEAR, obj_game_end for
  // GAME_END (true); nothing for any other caption (false).
  bool onTextShow(game_enum::text_type in_type) override;
  void onStageNameShow() override {}
  // The base's reset (false when it refused), the boss gauge hidden, the count-down cleared.
  bool reset() override;
  bool hide_game_text() override;
  // A timed gauge that found the boss is shown, any other hidden; then the stage name event.
  bool set_battle_start() override;
  // The seconds left on the count-down; false without it.
  bool set_battle_time(float in_time) override;
  // Click sound, then the back key's event.
  void onGiveupClick();

  // Template data.
  void set_remain_time(ns_scene_dungeon::remain_time* in_value) { remain_time_ = in_value; }
  void set_boss_gauge(ns_scene_ingame::boss_gauge_abstract* in_value) { boss_gauge_ = in_value; }
  void set_captions(engine::game_object* in_start, engine::game_object* in_clear, engine::game_object* in_game_end) {
    obj_start_ = in_start;
    obj_clear_ = in_clear;
    obj_game_end_ = in_game_end;
  }
  ns_scene_dungeon::remain_time* remain_time() const { return remain_time_.get(); }
  ns_scene_ingame::boss_gauge_abstract* boss_gauge() const { return boss_gauge_.get(); }
  engine::game_object* obj_start() const { return obj_start_.get(); }
  engine::game_object* obj_clear() const { return obj_clear_.get(); }
  engine::game_object* obj_game_end() const { return obj_game_end_.get(); }

 private:
  engine::ref<ns_scene_dungeon::remain_time> remain_time_;
  engine::ref<ns_scene_ingame::boss_gauge_abstract> boss_gauge_;
  engine::ref<engine::game_object> obj_start_;
  engine::ref<engine::game_object> obj_clear_;
  engine::ref<engine::game_object> obj_game_end_;
};

}  // namespace ns_scene_raid_nightcat
