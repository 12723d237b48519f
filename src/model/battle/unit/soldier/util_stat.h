// ns_unit::soldier::util_stat: a soldier's battle stats: the row's base stats, then its team's
// team-wide buffs for a scene copied into its container and laid on, as a SOLDIER unit of its
// index. Stateless; owned by the soldier manager.
#pragma once

#include "src/model/battle/rules/ability/ability_container.h"
#include "src/model/battle/rules/stat/unit_stat.h"
#include "src/model/battle/unit/soldier_enum.h"
#include "src/services/game/scene_enum.h"
#include "src/services/game/team_enum.h"

namespace ns_unit {
class unit;
}  // namespace ns_unit

namespace ns_unit::soldier {

class util_stat {
 public:
  static constexpr const char* TAG = "ns_unit.soldier.util_stat";

  // The stat set reset and laid from the row's base stats; false without stat set, row or base
  // stats.
  bool base_stat(soldier_enum::index in_index, unit_stat* io_stat) const;
  // base_stat; the container emptied and given the team-wide buffs of both stores that reach a
  // soldier of that index on that team in that scene; then its abilities laid on the stat set
  // (every buff reset first). False without stat set or container, or when base_stat fails. The
  // unit id, global-buff flag and unit take no part.
  bool refresh_stat(soldier_enum::index in_index, unit_stat* io_stat,
                    ns_ability::ability_container* io_ability_data, ns_scene::scene_enum::index in_scene_index,
                    ns_team::team_enum::team_type in_team, int in_unit_id, bool in_use_global_buff,
                    const ns_unit::unit* in_unit) const;
};

}  // namespace ns_unit::soldier
