/*
 * Makes reserved units of one side in a loop limited by a time budget rather than a fixed count.
 */
#include "src/model/battle/scene_game/util_make.h"

#include "engine/core/app.h"
#include "src/model/battle/objects/battle_mgr.h"
#include "src/model/battle/objects/team/team_abstract.h"

namespace ns_scene_game {

bool util_make::make_item(ns_team::team_enum::team_type in_team, bool in_is_first) {
  ns_team::team_abstract* side = battle_mgr::instance().get_team(in_team);
  if (!side) return false;
  const engine::app* a = engine::app::current();
  const float delta = a ? a->delta_time() : 0.0f;
  float sum = 0.0f;
  while (true) {
    if (!side->make_reserved_item(false, in_is_first, 0.0f)) return false;
    // With a delta of 0.03 the 17th unit brings the sum to 0.51 and ends the loop.
    sum += delta;
    if (sum > FRAME_BUDGET) return true;
  }
}

}  // namespace ns_scene_game
