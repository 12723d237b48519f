// ns_unit::hero::hero_mgr: the hero facade, so far its table lookups, the roster's level and
// experience events, and the walking speed that the heroes and soldiers of a side share. Plain
// process-wide manager, main thread only.
#pragma once

#include <memory>

#include "src/battle/unit/hero/hero_data.h"
#include "src/battle/unit/hero/hero_growth_data.h"
#include "src/battle/unit/hero/hero_levelup_data.h"
#include "src/core/event.h"
#include "src/core/game/team_enum.h"

namespace ns_unit::hero {

class hero_mgr {
 public:
  static constexpr const char* TAG = "ns_unit.hero.hero_mgr";

  static hero_mgr& instance();

  // The hero's level changed; its experience changed.
  ns_custom::event<void()> event_lv_refresh;
  ns_custom::event<void()> event_exp_refresh;
  // False when nobody listens.
  bool dispatch_lv_refresh() const { return event_lv_refresh.raise(); }
  bool dispatch_exp_refresh() const { return event_exp_refresh.raise(); }

  // The level-up and growth rows; null for NONE or a stat without a row.
  std::shared_ptr<hero_levelup_data> get_levelup_data(hero_enum::levelup_index in_index) const;
  std::shared_ptr<hero_growth_data> get_growth_data(hero_enum::growth_index in_index) const;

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
