/*
 * Counts the play time down on each update and deactivates its object once nothing remains;
 * calling show during a play starts the full two seconds again.
 */
#include "src/model/battle/scene_game/ui/boss_stage_text.h"

#include "engine/core/game_object.h"
#include "src/services/game/game_mgr.h"

namespace ns_scene_game {

bool boss_stage_text::show() {
  remain_ = PLAY_TIME;
  game_obj().set_active(true);
  return true;
}

bool boss_stage_text::hide() {
  remain_ = 0.0f;
  game_obj().set_active(false);
  return true;
}

bool boss_stage_text::is_show() const { return game_obj().active_self(); }

void boss_stage_text::update() {
  remain_ -= game_mgr::instance().time_elapsed_origin();
  if (remain_ <= 0.0f) hide();
}

}  // namespace ns_scene_game
