/*
 * Latches the first tap, then calls enter_game; nothing here releases the latch.
 */
#include "src/features/credit/ui/hud.h"

#include "src/services/game/game_mgr.h"

namespace ns_scene_credit {

void hud::onClick() {
  if (did_click_) return;
  did_click_ = true;
  game_mgr::instance().enter_game();
}

}  // namespace ns_scene_credit
