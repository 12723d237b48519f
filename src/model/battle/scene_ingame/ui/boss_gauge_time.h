// ns_scene_ingame::boss_gauge_time: the timed boss gauge of the battle HUDs: the boss's picture,
// its hit points and the battle clock, with a give-up button in the main stage. Its HUD calls
// reset when a fight starts and shows it when that found a boss; it follows the boss's hit-point
// refreshes and the battle clock, and hides when the boss dies or the clock runs out.
#pragma once

#include "engine/core/ref.h"
#include "src/framework/widget/gauge.h"
#include "src/model/battle/scene_ingame/ui/boss_gauge_abstract.h"

namespace ns_scene_ingame {

class boss_gauge_time : public boss_gauge_abstract {
 public:
  static constexpr const char* TAG = "ns_scene_ingame.boss_gauge_time";

  bool add_event() override;
  bool remove_event() override;

  // False in PvP or without a live boss monster; else the gauges filled from it, its id kept.
  bool reset() override;
  // The first live enemy (soldiers excluded) that is a boss; null when none.
  static ns_unit::unit* get_boss();
  // The fight's time limit: the dungeon's, 60 in the raid, 30 elsewhere.
  static float duration_max();

  void onHpRefresh(ns_unit::unit* in_unit);
  void onBattleTimeRefresh(float in_time);
  // Main stage only: click sound and the give-up event; hides when somebody took it.
  void onGiveupClick();

  bool set_time_gauge(float in_time, float in_max);

  int unit_id() const { return unit_id_; }

  // Template data.
  void set_time_gauge(gauge* in_gauge) { time_gauge_ = in_gauge; }

 protected:
  void awake() override;

 private:
  engine::ref<gauge> time_gauge_;
  int unit_id_ = -1;
};

}  // namespace ns_scene_ingame
