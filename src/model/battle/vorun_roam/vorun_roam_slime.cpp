/*
 * Alternates looping idle with single moves: a routine waits, then plays the move once, and
 * ani_move_complete returns to idle and starts the next wait.
 */
#include "src/model/battle/vorun_roam/vorun_roam_slime.h"

#include "src/framework/core/game_random.h"

namespace ns_vorun_roam {

bool vorun_roam_slime::init() {
  vorun_roam::init();
  return play_ani_idle();
}

bool vorun_roam_slime::ani_move_complete() {
  play_ani_idle();
  return start_update_ani_move();
}

bool vorun_roam_slime::start_update_ani_move() {
  if (!is_active_and_enabled()) return false;
  start_routine(update_ani_move());
  return true;
}

engine::routine vorun_roam_slime::update_ani_move() {
  // A value01 of 0.5 gives 0.5 + 2.5 * 0.5 = 1.75 s.
  const float delay = MOVE_DELAY_MIN + (MOVE_DELAY_MAX - MOVE_DELAY_MIN) * game_random::scenery().value01();
  if (delay <= 0.0f) co_return;
  co_await engine::wait_seconds{delay};
  play_ani_move(false);
}

}  // namespace ns_vorun_roam
