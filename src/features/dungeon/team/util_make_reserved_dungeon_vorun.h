// ns_team::util_make_reserved_dungeon_vorun: the vorun dungeon's enemy: the single vorun of the
// level being played, at that level's monster level. The dungeon folder registers it as the vorun
// scene's enemy maker.
#pragma once

#include "src/model/battle/objects/team/scene_team_maker.h"

namespace ns_team {

class util_make_reserved_dungeon_vorun : public scene_team_maker {
 public:
  static constexpr const char* TAG = "ns_team.util_make_reserved_dungeon_vorun";

  ns_scene::scene_enum::index scene_index() const override { return ns_scene::scene_enum::index::DUNGEON_VORUN; }
  team_enum::team_type team() const override { return team_enum::team_type::ENEMY_TEAM; }

  // False when the enemy's monster list is not its own, without the level's row, for a monster
  // level of 0 or less, when the level has no vorun or when no record could be made.
  bool make(team_abstract* in_team) override;
};

}  // namespace ns_team
