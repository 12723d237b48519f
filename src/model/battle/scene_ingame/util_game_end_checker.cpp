/*
 * Adds up battle time and polls the controller once the sum reaches TARGET_TIME.
 */
#include "src/model/battle/scene_ingame/util_game_end_checker.h"

#include "src/model/battle/scene_ingame/controller_abstract.h"

namespace ns_scene_ingame {

bool util_game_end_checker::update(float in_time_elapsed, controller_abstract* in_controller) {
  if (in_time_elapsed <= 0.0f || !in_controller) return false;
  time_ += in_time_elapsed;
  if (time_ < TARGET_TIME) return false;
  // The excess is dropped: 4.9 plus 0.3 restarts at 0, not at 0.2.
  time_ = 0.0f;
  if (in_controller->check_fail()) return true;
  return in_controller->check_clear({0.0f, 0.0f}, {0.0f, 0.0f});
}

}  // namespace ns_scene_ingame
