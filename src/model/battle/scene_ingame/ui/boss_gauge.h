// ns_scene_ingame::boss_gauge: the plain boss gauge of the battle HUDs: the boss's picture and hit
// points, shown at each hit-point refresh of a live monster and hidden otherwise. Its HUD hides it
// when it resets; the next refresh shows it again.
#pragma once

#include "src/model/battle/scene_ingame/ui/boss_gauge_abstract.h"

namespace ns_scene_ingame {

class boss_gauge : public boss_gauge_abstract {
 public:
  static constexpr const char* TAG = "ns_scene_ingame.boss_gauge";

  bool add_event() override;
  bool remove_event() override;
  // False unless the unit is a monster that is not dead; then its picture and hit points.
  bool set_info(const ns_unit::unit& in_unit);
  void onHpRefresh(ns_unit::unit* in_unit);

 protected:
  void awake() override;
};

}  // namespace ns_scene_ingame
