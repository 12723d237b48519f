// ns_skill_hero::util_proficiency: the account-wide proficiency a side earns by levelling its hero
// skills: every level above a skill's first is a point, ten points a level up to
// PROFICIENCY_LV_MAX, and each level a team-wide attack bonus for the hero. Stateless; owned by
// skill_hero_mgr.
#pragma once

#include <cstdint>
#include <memory>

#include "src/model/battle/rules/ability/ability_stat_data.h"
#include "src/model/battle/rules/level/unit_level_data.h"
#include "src/services/game/team_enum.h"

namespace ns_skill_hero {

class util_proficiency {
 public:
  static constexpr const char* TAG = "ns_skill_hero.util_proficiency";
  static constexpr int NEED_VALUE = 10;
  using team_type = ns_team::team_enum::team_type;

  // The side's points: the sum of (level - 1) over its skills at level 2 or more; 0 without store.
  std::int64_t get_levelup_value(team_type in_team) const;
  // Points from one level to the next: NEED_VALUE for levels 1 to 19, -1 otherwise.
  int get_need_value(int in_lv) const;
  // The level the points reach, at most PROFICIENCY_LV_MAX.
  int get_lv(std::int64_t in_value) const;
  // Level, points, and the totals at which this level (next - 10) and the next (at most 200)
  // start; null for team NONE.
  std::shared_ptr<ns_unit::unit_level_data> make_proficiency_lv_data(team_type in_team) const;
  // ATK_PERCENT_ADD_GLOBAL on the hero, 0.02 + (level - 1) x 0.02; at level 0 null, or with
  // in_is_lv0_enable the same ability at ratio 0 (for display).
  std::shared_ptr<ns_ability::ability_stat_data> make_proficiency_ability(team_type in_team,
                                                                          bool in_is_lv0_enable) const;
};

}  // namespace ns_skill_hero
