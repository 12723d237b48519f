// ns_team::util_make_reserved_my: MY_TEAM's queue filler: the hero, then the current scene's
// party soldiers in the party's slot order. Without the hero nothing is queued. A side mode whose
// folder registered a maker for my side (team_mgr) lines my side up through it instead. Owned by
// my_team.
#pragma once

#include "src/model/battle/objects/team/util_make_reserved_abstract.h"

namespace ns_team {

class util_make_reserved_my : public util_make_reserved_abstract {
 public:
  static constexpr const char* TAG = "ns_team.util_make_reserved_my";

  // The current battle scene's maker for my side when one is registered; else false without
  // container or when the hero was not queued (no soldier is queued then).
  bool make(team_abstract* in_team) override;
  // The hero DEVO of the player's roster through my hero list; false when the list is not mine,
  // the roster lacks the hero or no record was made (a living hero on the side refuses one).
  bool make_hero(team_abstract* in_team);
  // The party of the current scene from the player's soldier roster, through my soldier list;
  // true when the party has slots.
  bool make_soldier(team_abstract* in_team);
};

}  // namespace ns_team
