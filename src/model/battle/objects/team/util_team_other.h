// ns_team::util_team_other: the query object of OTHER_TEAM, the raid's third side (see
// util_team_abstract); its container is the battle manager's other_team, present in the raid
// only. Its units are scattered at random over the left half of the screen: heroes within 3
// units left of its left edge, the others between that edge and 2 short of the centre, on any
// line from the bottom to the top of the band. Shared, made on first use.
#pragma once

#include "src/model/battle/objects/team/util_team_abstract.h"

namespace ns_team {

class util_team_other : public util_team_abstract {
 public:
  static constexpr const char* TAG = "ns_team.util_team_other";

  static util_team_other& instance();

  team_abstract* team() const override;

  using util_team_abstract::refresh_unit_pos;
  // A new random place at every call (is-first and x unused); false for none, outside the raid
  // or without camera.
  bool refresh_unit_pos(ns_unit::unit* in_unit, bool in_is_first, float in_x) override;

 private:
  util_team_other() { init(); }
};

}  // namespace ns_team
