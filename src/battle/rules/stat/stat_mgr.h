// ns_unit::stat_mgr: the combat stats' facade: which stats are big numbers, resistances or shown as
// percentages, damage per second, and the stat names (list sort labels, stat lines). The level
// hit points, the ability bonuses and the other stat texts join it with the stat rules. Plain
// process-wide manager, main thread only.
#pragma once

#include <memory>
#include <string>

#include "src/battle/unit/unit_enum.h"
#include "src/core/game/scene_enum.h"
#include "src/core/game/stat_enum.h"
#include "src/core/game/team_enum.h"
#include "src/core/infinity_number.h"

namespace ns_ability {
class ability_container;
}  // namespace ns_ability

namespace ns_unit {

class unit_stat;

class stat_mgr {
 public:
  static constexpr const char* TAG = "ns_unit.stat_mgr";

  static stat_mgr& instance();

  // ATTACK, HP and DPS: the stats held as big numbers.
  static bool is_infinity(stat_enum::index in_index) {
    return in_index == stat_enum::index::ATTACK || in_index == stat_enum::index::HP ||
           in_index == stat_enum::index::DPS;
  }
  // RESISTANCE_POISON is the only resistance.
  static bool is_resistance(stat_enum::index in_index) { return in_index == stat_enum::index::RESISTANCE_POISON; }
  // Every stat but ATTACK, HP, MOVE_SPEED, DODGE, HIT, MP and DPS (NONE and unknown values
  // included) is shown as a percentage.
  static bool is_percent_unit(stat_enum::index in_index);

  // Damage per second: a new number, the attack divided by the attack interval; null for no
  // attack or an interval of 0 or below.
  std::shared_ptr<lib_infinity_number::infinity_number> calc_dps(const lib_infinity_number::infinity_number* in_atk,
                                                                 float in_atk_speed) const;

  // The display name of a stat (the text of its language key); "" for NONE, MULTI and any value
  // without a name.
  std::string str_name(stat_enum::index in_stat_type) const;

  // Lays the container's stat bonuses on the stat set as lasting buffs: the ratio pass, then the
  // value pass of the ability stat rules. False without a stat set or container.
  bool buff_using_ability(unit_stat* in_stat, const ns_ability::ability_container* in_ability_data,
                          ns_scene::scene_enum::index in_scene_index, ns_team::team_enum::team_type in_team,
                          unit_enum::unit_type in_unit_type, int in_unit_index) const;

 private:
  stat_mgr() = default;
};

}  // namespace ns_unit
