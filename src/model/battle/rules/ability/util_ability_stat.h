// ns_unit::util_ability_stat: the base of the two stat-rebuild passes that lay a unit's stat
// abilities onto its stat set as permanent buffs (id buff_enum::ID_TYPE_INFINITY): the ratio pass
// (util_ability_stat_ratio) for percent abilities and the value pass (util_ability_stat_value) for
// absolute ones. Stateless process-wide helpers, main thread only.
#pragma once

#include "src/model/battle/rules/ability_enum.h"
#include "src/model/battle/unit/unit_enum.h"
#include "src/services/game/scene_enum.h"
#include "src/services/game/stat_enum.h"
#include "src/services/game/team_enum.h"

namespace ns_ability {
class ability_container;
class ability_container_data_stat;
}  // namespace ns_ability

namespace ns_unit {

class unit_stat;

class util_ability_stat {
 public:
  using ability = ns_ability::ability_enum::index;
  using team_type = ns_team::team_enum::team_type;

  // No ability adds to several stats at once: false.
  bool add_multi_stat(ability, float, team_type, int) const { return false; }
  // No hero record is read: 0.
  float get_hero_total_stat_value(team_type, stat_enum::index, unit_enum::range_type, int,
                                  ns_scene::scene_enum::index) const {
    return 0.0f;
  }

 protected:
  util_ability_stat() = default;

  // Every stat entry of the container whose ability is_percent_ratio equals in_is_percent: each
  // maker item's value per buff type (negated for a lowering ability, zero skipped) laid on the
  // ability's stat, as a ratio or an absolute buff. False without a stat set, container or index
  // list; else whether the container held any index.
  bool buff_stat_pass(unit_stat* in_stat, const ns_ability::ability_container* in_ability_data,
                      bool in_is_percent) const;

 private:
  void buff_stat_internal(unit_stat* in_stat, ability in_index, const ns_ability::ability_container_data_stat& in_entry,
                          bool in_is_percent) const;
};

}  // namespace ns_unit
