// ns_team::util_make_reserved_pvp_basic: PvP's enemy: the loaded opponent's hero, then its PvP
// party's soldiers from the opponent's roster. Without the hero nothing is queued. It reads only
// the battle's own data; the PvP folder registers it as the PvP scene's enemy maker.
#pragma once

#include "src/model/battle/objects/team/scene_team_maker.h"

namespace ns_team {

class util_make_reserved_pvp_basic : public scene_team_maker {
 public:
  static constexpr const char* TAG = "ns_team.util_make_reserved_pvp_basic";

  ns_scene::scene_enum::index scene_index() const override { return ns_scene::scene_enum::index::PVP_BASIC; }
  team_enum::team_type team() const override { return team_enum::team_type::ENEMY_TEAM; }

  // make_hero, and when it succeeded make_soldier; true when the hero was queued.
  bool make(team_abstract* in_team) override;
  // The loaded opponent's hero DEVO through the enemy's hero list; false when the list is not the
  // enemy's, the opponent's roster lacks the hero or no record was made.
  bool make_hero(team_abstract* in_team);
  // The opponent's PvP party through the enemy soldier list; true when the party has slots.
  bool make_soldier(team_abstract* in_team);
};

}  // namespace ns_team
