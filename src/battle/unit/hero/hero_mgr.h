// ns_unit::hero::hero_mgr: the hero facade, so far its table lookup and the walking speed that
// the heroes and soldiers of a side share. Plain process-wide manager, main thread only.
#pragma once

#include <memory>

#include "src/battle/unit/hero/hero_data.h"
#include "src/core/game/team_enum.h"

namespace ns_unit::hero {

class hero_mgr {
 public:
  static constexpr const char* TAG = "ns_unit.hero.hero_mgr";

  static hero_mgr& instance();

  // Null for NONE or a hero without a row.
  std::shared_ptr<hero_data> get_data(hero_enum::index in_index) const;

  // The walking speed of a side's party: OTHER_TEAM walks at the first hero row's move speed (0
  // without the row); MY_TEAM and ENEMY_TEAM at their roster's velocity (-1 until a hero actor
  // set it); any other team 0.
  float get_move_vel(ns_team::team_enum::team_type in_team) const;
  // Stores the velocity in the roster of MY_TEAM or ENEMY_TEAM; false for other teams.
  bool set_move_vel(ns_team::team_enum::team_type in_team, float in_vel);

 private:
  hero_mgr() = default;
};

}  // namespace ns_unit::hero
