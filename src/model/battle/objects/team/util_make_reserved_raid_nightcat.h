// ns_team::util_make_reserved_raid_nightcat: the raid's enemy: the boss VORUN_NIGHT_CAT at level
// 1. It reads only the battle's own data; the raid folder registers it as the raid scene's enemy
// maker.
#pragma once

#include "src/model/battle/objects/team/scene_team_maker.h"

namespace ns_team {

class util_make_reserved_raid_nightcat : public scene_team_maker {
 public:
  static constexpr const char* TAG = "ns_team.util_make_reserved_raid_nightcat";

  ns_scene::scene_enum::index scene_index() const override { return ns_scene::scene_enum::index::RAID_NIGHTCAT; }
  team_enum::team_type team() const override { return team_enum::team_type::ENEMY_TEAM; }

  // False when the enemy's monster list is not its own or no record could be made.
  bool make(team_abstract* in_team) override;
};

}  // namespace ns_team
