// ns_unit::soldier::util_global_buff: publishes the soldiers' team-wide buffs as part SOLDIER of
// the store (global_buff_mgr): the team-wide skill ability of each member of the scene's current
// party, the owned abilities of every soldier a side owns, at its level, wherever it stands, and
// the party's property bonus. Remembers per scene (for both sides) that the part was built. Owned
// by the soldier manager.
#pragma once

#include "src/model/battle/objects/global_buff/global_buff_enum.h"
#include "src/model/battle/rules/util_buff/util_buff_abstract.h"
#include "src/services/game/scene_enum.h"
#include "src/services/game/team_enum.h"

namespace ns_unit::soldier {

class util_global_buff : public lib_util_buff::util_buff_abstract {
 public:
  static constexpr const char* TAG = "ns_unit.soldier.util_global_buff";
  static constexpr ns_global_buff::global_buff_enum::part PART_TYPE = ns_global_buff::global_buff_enum::part::SOLDIER;
  using team_type = ns_team::team_enum::team_type;

  // Empties the side's part for the scene and publishes the party skills (maker -1), the owned
  // abilities (maker: with in_use_unit_id the soldier's unit in that side when there is one, else
  // -1) and the property bonus (maker -1); the player's unit stats go stale and, with
  // in_need_dispatch, the hero and soldier screens refresh next frame. False for scene or side
  // NONE, or unforced for a scene built before.
  bool refresh_global_buff(scene_index in_scene, team_type in_team, bool in_need_dispatch, bool in_is_force,
                           bool in_use_unit_id);
};

}  // namespace ns_unit::soldier
