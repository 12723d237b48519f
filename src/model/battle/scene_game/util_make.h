// ns_scene_game::util_make: unit creation of the make states spread over frames: one frame makes
// queued units of a side until their count times the frame's scaled delta exceeds half a second.
#pragma once

#include "src/services/game/team_enum.h"

namespace ns_scene_game {

class util_make {
 public:
  static constexpr float FRAME_BUDGET = 0.5f;

  // True when the budget ran out (units may be left); false once the queue is found empty or the
  // side has no battle team.
  static bool make_item(ns_team::team_enum::team_type in_team, bool in_is_first);
};

}  // namespace ns_scene_game
