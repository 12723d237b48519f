/*
 * Makes a side's queued units in batches limited by frame time, so that a long queue is spread
 * over several updates.
 */
#include "src/features/dungeon/scene/dungeon_states.h"

#include "engine/core/app.h"
#include "src/model/battle/objects/battle_mgr.h"
#include "src/model/battle/objects/team/team_abstract.h"

namespace ns_scene_dungeon {

namespace {
// Half a second of frames' scaled time per update.
constexpr float MAKE_BUDGET = 0.5f;
}  // namespace

bool make_budget(ns_team::team_enum::team_type in_team, bool in_is_first, float in_first_x) {
  ns_team::team_abstract* side = battle_mgr::instance().get_team(in_team);
  if (!side) return false;
  const engine::app* a = engine::app::current();
  const float delta = a ? a->delta_time() : 0.0f;
  float sum = 0.0f;
  float x = in_first_x;
  while (true) {
    if (!side->make_reserved_item(false, in_is_first, x)) return false;
    x = 0.0f;
    sum += delta;
    // With a delta of 0.125 the fourth unit brings the sum to 0.5, which does not pass, and the
    // fifth ends the batch. A delta of 0 never ends it; the empty queue does.
    if (sum > MAKE_BUDGET) return true;
  }
}

}  // namespace ns_scene_dungeon
