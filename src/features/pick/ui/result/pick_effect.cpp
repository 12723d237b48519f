/*
 * Restarts the burst on every show and stops it before hiding.
 */
#include "src/features/pick/ui/result/pick_effect.h"

#include "engine/core/game_object.h"

namespace ns_pick::result {

void pick_effect::show() {
  game_obj().set_active(true);
  // Initialised on first use, before any animation call.
  if (!did_init()) init();
  stop_ani();
  play_ani(ANI_NORMAL, false);
}

void pick_effect::hide() {
  stop_ani();
  game_obj().set_active(false);
}

}  // namespace ns_pick::result
