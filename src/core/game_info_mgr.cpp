/*
 * Keeps a run state and a game speed and derives the engine's time scale from them: 0.2 in SLOW, 0
 * in PAUSE, the game speed in NORMAL. The pause and speed setters store their new value first,
 * because refresh_time_scale works from the stored ones.
 */
#include "src/core/game_info_mgr.h"

#include <algorithm>
#include <cmath>

#include "engine/core/app.h"
#include "src/core/game_enum.h"
#include "src/core/game_event_mgr.h"

game_info_mgr& game_info_mgr::instance() {
  static game_info_mgr mgr;
  return mgr;
}

bool game_info_mgr::init() {
  apply_time_scale(1.0f);
  game_speed_ = 1.0f;
  game_speed_battle_ = 1.0f;
  current_state_ = game_state::NORMAL;
  prev_state_ = game_state::NORMAL;
  return true;
}

void game_info_mgr::set_game_speed(float in_value) {
  // A NaN would pass the clamp and stop or break the engine clock.
  if (std::isnan(in_value)) return;
  const float v = std::clamp(in_value, game_enum::GAME_SPEED_MIN, game_enum::GAME_SPEED_MAX);
  // Compared after the clamp: at speed 5 a request for 7 changes nothing and raises no event.
  if (v == game_speed_) return;
  game_speed_ = v;
  game_event_mgr::instance().dispatch_game_speed_refresh();
  // While paused or slow this reapplies 0 or 0.2; the new speed shows once the state is NORMAL
  // again.
  refresh_time_scale();
}

void game_info_mgr::set_is_pause(bool in_value) {
  if (in_value) {
    // A second pause would overwrite prev_state_ with PAUSE, and resuming would then stay paused.
    if (current_state_ == game_state::PAUSE) return;
    prev_state_ = current_state_;
    current_state_ = game_state::PAUSE;
    if (stop_shake_hook) stop_shake_hook();
    apply_time_scale(0.0f);
  } else {
    if (current_state_ != game_state::PAUSE) return;
    // A pause that interrupted SLOW returns to SLOW, so the scale is 0.2 again, not the game
    // speed.
    current_state_ = prev_state_;
    prev_state_ = game_state::PAUSE;
    refresh_time_scale();
  }
}

void game_info_mgr::set_is_slow(bool in_value) {
  if (in_value) {
    if (current_state_ == game_state::SLOW) return;
    prev_state_ = current_state_;
    current_state_ = game_state::SLOW;
    apply_time_scale(SLOW_TIME_SCALE);
  } else {
    if (current_state_ != game_state::SLOW) return;
    current_state_ = game_state::NORMAL;
    prev_state_ = game_state::SLOW;
    apply_time_scale(game_speed_);
  }
}

void game_info_mgr::set_current_state(game_state in_value) {
  prev_state_ = current_state_;
  current_state_ = in_value;
}

bool game_info_mgr::refresh_time_scale() {
  apply_time_scale(time_scale_for(current_state_));
  return true;
}

float game_info_mgr::time_scale_for(game_state in_state) const {
  switch (in_state) {
    case game_state::SLOW:
      return SLOW_TIME_SCALE;
    case game_state::PAUSE:
      return 0.0f;
    case game_state::NORMAL:
      break;
  }
  return game_speed_;
}

void game_info_mgr::apply_time_scale(float in_scale) {
  if (engine::app* a = engine::app::current()) a->set_time_scale(in_scale);
}
