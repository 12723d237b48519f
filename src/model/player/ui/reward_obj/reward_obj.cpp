/*
 * Places and shows a drop, then starts two things that share TWEEN_DURATION: the alpha tween for
 * the look and a coroutine for the end. Completion comes from the coroutine and not from the
 * tween, so a drop without a tween still reports complete.
 */
#include "src/model/player/ui/reward_obj/reward_obj.h"

#include "engine/core/game_object.h"
#include "src/framework/core/util_mgr.h"

namespace ns_reward {

void reward_obj::init() { util_mgr::instance().check_null(TAG, tween_alpha_.get(), "tween_alpha"); }

void reward_obj::dispose() {
  stop_tween();
  complete.clear();
}

bool reward_obj::set_info(const ns_reward::reward_data* in_reward, engine::vec2, engine::vec2 in_end) {
  if (!in_reward) return false;
  set_pos(in_end);
  is_complete_ = false;
  show();
  start_tween();
  // The old wait is stopped first so that it cannot end the new showing early: shown at 0 s and
  // again at 3 s, the drop completes at 8 s, not at 5 s.
  wait_.stop();
  wait_ = start_routine(wait_complete());
  return true;
}

engine::routine reward_obj::wait_complete() {
  co_await engine::wait_seconds{TWEEN_DURATION};
  // Set before the event so that listeners already read is_complete() as true.
  is_complete_ = true;
  dispatch_complete();
}

void reward_obj::show() { game_obj().set_active(true); }

void reward_obj::hide() { game_obj().set_active(false); }

bool reward_obj::start_tween() {
  ns_tween::tween_alpha* tween = tween_alpha_.get();
  if (!tween) return false;
  tween->set_duration(TWEEN_DURATION);
  return tween->start_tween();
}

bool reward_obj::stop_tween() {
  ns_tween::tween_alpha* tween = tween_alpha_.get();
  return tween && tween->stop_tween();
}

engine::vec2 reward_obj::pos() const {
  const engine::vec3 p = transform().position();
  return {p.x, p.y};
}

void reward_obj::set_pos(engine::vec2 in_pos) { transform().set_position({in_pos.x, in_pos.y, 0.0f}); }

bool reward_obj::dispatch_complete() { return complete.raise(this); }

}  // namespace ns_reward
