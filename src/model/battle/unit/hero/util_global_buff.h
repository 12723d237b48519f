// ns_unit::hero::util_global_buff: publishes the hero's own team-wide buffs, the abilities of a
// side's bought stat levels and grown stats, as part HERO of the store (global_buff_mgr). Remembers
// per scene (for both sides) that the part was built. Owned by the hero manager.
#pragma once

#include "src/model/battle/objects/global_buff/global_buff_enum.h"
#include "src/model/battle/rules/util_buff/util_buff_abstract.h"
#include "src/services/game/scene_enum.h"
#include "src/services/game/team_enum.h"

namespace ns_unit::hero {

class util_global_buff : public lib_util_buff::util_buff_abstract {
 public:
  static constexpr const char* TAG = "ns_unit.hero.util_global_buff";
  static constexpr ns_global_buff::global_buff_enum::part PART_TYPE = ns_global_buff::global_buff_enum::part::HERO;
  using team_type = ns_team::team_enum::team_type;

  // Empties the side's part for the scene and publishes the level-up and growth abilities; the
  // player's unit stats go stale and, with in_need_dispatch, the hero and soldier screens refresh
  // next frame. False for scene or side NONE, or unforced for a scene built before.
  bool refresh_global_buff(scene_index in_scene, team_type in_team, bool in_need_dispatch, bool in_is_force,
                           bool in_use_unit_id);
  // False without the side's roster.
  bool refresh_global_buff_levelup(scene_index in_scene, team_type in_team, int in_unit_id);
  bool refresh_global_buff_growth(scene_index in_scene, team_type in_team, int in_unit_id);
  // The maker id the entries carry: -1 unless asked, then the id of the side's hero in battle
  // (-1 when there is none).
  int get_unit_id(team_type in_team, bool in_use_unit_id) const;
};

}  // namespace ns_unit::hero
