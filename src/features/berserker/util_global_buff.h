// ns_berserker::util_global_buff: the berserker forms' part of a side's team-wide buffs
// (BERSERKER): the ability of the form in the side's current set of the scene, at its owned level.
// Remembers per scene that the part was built, so that an unforced request rebuilds each scene
// once. Owned by berserker_mgr; main thread only.
#pragma once

#include "src/model/battle/objects/global_buff/global_buff_enum.h"
#include "src/model/battle/rules/util_buff/util_buff_abstract.h"
#include "src/services/game/team_enum.h"

namespace ns_berserker {

class util_global_buff : public lib_util_buff::util_buff_abstract {
 public:
  static constexpr const char* TAG = "ns_berserker.util_global_buff";
  static constexpr ns_global_buff::global_buff_enum::part PART_TYPE = ns_global_buff::global_buff_enum::part::BERSERKER;
  using team_type = ns_team::team_enum::team_type;

  // Empties the side's part for the scene and, when the side owns the form of the scene's current
  // set at a level above 0, publishes its ability and marks the unit stats stale (true). False for
  // scene NONE, unforced for a scene built before (nothing touched), or without such a form.
  bool refresh_global_buff(scene_index in_scene, team_type in_team, bool in_is_force);
};

}  // namespace ns_berserker
