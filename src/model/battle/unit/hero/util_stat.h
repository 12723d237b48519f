// ns_unit::hero::util_stat: rebuilds a hero stat set for battle or the management screens: the
// table row's base stats, the awakening bonus (ratio buffs on ATTACK and HP under the reserved id
// 9992, which the buff reset keeps), then what the stat sources give the hero itself (the side's
// owned and equipped equipment) and (when asked) the team-wide buffs that reach this hero, laid on
// the stats as a HERO of that row. Stateless; owned by the hero manager.
#pragma once

#include "src/model/battle/rules/ability/ability_container.h"
#include "src/model/battle/rules/ability/ability_stat_data.h"
#include "src/model/battle/rules/stat/unit_stat.h"
#include "src/model/battle/unit/hero/hero_data.h"
#include "src/services/game/scene_enum.h"
#include "src/services/game/team_enum.h"

namespace ns_unit::hero {

class util_stat {
 public:
  static constexpr const char* TAG = "ns_unit.hero.util_stat";
  // The awakening bonus's buff id: one of the two ids the stat set's buff reset keeps.
  static constexpr int BUFF_ID_AWAKENING = 9992;
  using scene_index = ns_scene::scene_enum::index;
  using team_type = ns_team::team_enum::team_type;

  // False for scene or hero NONE, no stat or container, or a hero without row or base stats.
  bool refresh_stat(hero_enum::index in_hero_index, unit_stat* in_stat, ns_ability::ability_container* in_ability_data,
                    scene_index in_scene_index, team_type in_team, int in_unit_id, bool in_use_global_buff,
                    int in_awakening) const;
  // The stat reset and set from the row's base stats; false for no row, stat or base stats.
  bool base_stat(const hero_data* in_data, unit_stat* in_stat) const;
  // Ratio buffs of the awakening on every stat that has one; false for no stat or awakening
  // below 1.
  bool buff_awakening(unit_stat* in_stat, int in_awakening) const;
  // The container emptied and refilled with what the stat sources give the side's hero
  // (global_buff_mgr::add_hero_ability) and, with in_use_global_buff, the team-wide buffs of both
  // sides' stores that target a HERO of this row, side and scene; false for no row or container.
  bool refresh_ability(const hero_data* in_data, ns_ability::ability_container* in_ability_data,
                       scene_index in_scene_index, team_type in_team, int in_unit_id, bool in_use_global_buff) const;
};

}  // namespace ns_unit::hero
