// ns_global_buff::global_buff_ability_mgr: the ratios that team-wide (global) buffs give each
// ability, by team and scene, for a group of units (unit type, unit index, range type; TEAM with
// index 0 is the whole of the player's side). The buffs are registered by the global buff rules
// (collections, trophies, badges, blessings ... as they come); until one is registered every
// ratio is 0. Plain process-wide manager, main thread only.
#pragma once

#include <map>
#include <tuple>

#include "src/battle/rules/ability_enum.h"
#include "src/battle/unit/unit_enum.h"
#include "src/core/game/scene_enum.h"
#include "src/core/game/team_enum.h"

namespace ns_global_buff {

class global_buff_ability_mgr {
 public:
  static constexpr const char* TAG = "ns_global_buff.global_buff_ability_mgr";
  using ability = ns_ability::ability_enum::index;
  using scene = ns_scene::scene_enum::index;
  using team = ns_team::team_enum::team_type;
  using unit_type = ns_unit::unit_enum::unit_type;
  using range_type = ns_unit::unit_enum::range_type;

  static global_buff_ability_mgr& instance();

  // Adds a buff's ratio to a group's total; false for ability or scene NONE or a ratio of 0.
  bool add_ratio(ability in_ability, scene in_scene, team in_team, unit_type in_unit_type, int in_unit_index,
                 range_type in_range_type, float in_ratio);
  // The sum of the ratios registered for that ability, scene, team and group; 0 for ability or
  // scene NONE or when none is registered.
  float get_ratio(ability in_ability, scene in_scene, team in_team, unit_type in_unit_type, int in_unit_index,
                  range_type in_range_type) const;
  // Every registered ratio dropped.
  void reset() { ratios_.clear(); }

 private:
  global_buff_ability_mgr() = default;
  using key = std::tuple<ability, scene, team, unit_type, int, range_type>;

  std::map<key, float> ratios_;
};

}  // namespace ns_global_buff
