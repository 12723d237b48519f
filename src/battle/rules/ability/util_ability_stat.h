// ns_unit::util_ability_stat: the base of the two stat-rebuild passes of a unit's abilities
// (util_ability_stat_ratio lays the ratio bonuses, util_ability_stat_value the absolute ones).
// For every stat entry of the container, each maker item's value of each buff type becomes a
// lasting stat buff (id 9992) of that maker; a reducing ability lays its value negated.
// Stateless; main thread only.
#pragma once

#include "src/battle/rules/ability_enum.h"
#include "src/core/game/scene_enum.h"
#include "src/core/game/team_enum.h"

namespace ns_ability {
class ability_container;
}  // namespace ns_ability

namespace ns_unit {

class unit_stat;

class util_ability_stat {
 public:
  virtual ~util_ability_stat() = default;

  // No rule adds a multiplicative stat or sums the heroes' stats.
  bool add_multi_stat(ns_ability::ability_enum::index in_ability_index, float in_value,
                      ns_team::team_enum::team_type in_maker_team, int in_maker_unit_id) const {
    (void)in_ability_index, (void)in_value, (void)in_maker_team, (void)in_maker_unit_id;
    return false;
  }

 protected:
  util_ability_stat() = default;

  // The pass over the container: false for a missing stat set, container or index list; true
  // when the container held an index. in_is_ratio picks the ratio abilities or the others.
  bool buff_stat_pass(unit_stat* in_stat, const ns_ability::ability_container* in_ability_data,
                      bool in_is_ratio) const;
};

}  // namespace ns_unit
