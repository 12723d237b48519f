/*
 * Counts a fight's time down and sends the remaining time out through game_event_mgr; reset arms
 * it, battle_start lifts the pause.
 */
#include "src/model/battle/scene_ingame/util_battle_time.h"

#include "src/services/game/game_event_mgr.h"

namespace ns_scene_ingame {

bool util_battle_time::reset(bool in_is_pause_before_attack, float in_time) {
  // 0.5 becomes 30, while exactly 1 is kept.
  if (in_time < 1.0f) in_time = 30.0f;
  time_ = in_time;
  total_time_ = in_time;
  set_is_pause(in_is_pause_before_attack);
  dispatch_refresh();
  return true;
}

bool util_battle_time::update(float in_time_elapsed) {
  // A paused or empty step moves nothing and raises no refresh.
  if (in_time_elapsed <= 0.0f || is_pause_) return false;
  time_ -= in_time_elapsed;
  dispatch_refresh();
  return time_ <= 0.0f;
}

bool util_battle_time::battle_start() {
  set_is_pause(false);
  return true;
}

bool util_battle_time::dispatch_refresh() const { return game_event_mgr::instance().dispatch_battle_time_refresh(time_); }

}  // namespace ns_scene_ingame
