// ns_skill_hero::util_global_buff: the hero skills' part of a side's team-wide buffs (SKILL_HERO):
// the team-wide abilities of the passive skills in the side's current skill set of the scene, at
// their owned levels, and the side's proficiency bonus. Remembers per scene that the part was built,
// so that an unforced request rebuilds each scene once. Owned by skill_hero_mgr; main thread only.
#pragma once

#include <memory>
#include <vector>

#include "src/model/battle/objects/global_buff/global_buff_enum.h"
#include "src/model/battle/rules/ability/ability_stat_data.h"
#include "src/model/battle/rules/util_buff/util_buff_abstract.h"
#include "src/services/game/team_enum.h"

namespace ns_skill_hero {

class util_proficiency;

class util_global_buff : public lib_util_buff::util_buff_abstract {
 public:
  static constexpr const char* TAG = "ns_skill_hero.util_global_buff";
  static constexpr ns_global_buff::global_buff_enum::part PART_TYPE = ns_global_buff::global_buff_enum::part::SKILL_HERO;
  using team_type = ns_team::team_enum::team_type;
  using ability_list = std::vector<std::shared_ptr<ns_ability::ability_stat_data>>;

  explicit util_global_buff(const util_proficiency& in_proficiency) : proficiency_(in_proficiency) {}

  // Directly, the rebuild below; otherwise the rebuild one frame later (a later request in the
  // same frame replaces this one), true when it was put on the timer.
  bool refresh_global_buff(scene_index in_scene, team_type in_team, bool in_need_force, bool in_is_direct);
  // Empties the side's part for the scene, publishes make_ability_list and marks the player's unit
  // stats stale. False (nothing touched) for scene or side NONE, or unforced for a scene built before.
  bool rebuild(scene_index in_scene, team_type in_team, bool in_need_force);
  // What the part holds: for each slot of the side's current set of the scene, in slot order, the
  // team-wide ability of the slot's owned passive skill at its level, then the proficiency bonus.
  ability_list make_ability_list(scene_index in_scene, team_type in_team) const;

 private:
  const util_proficiency& proficiency_;
};

}  // namespace ns_skill_hero
