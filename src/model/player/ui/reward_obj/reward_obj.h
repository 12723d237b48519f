// ns_reward::reward_obj: a reward dropped on the battle field: a pooled scene object that takes a
// reward and a place, shows itself, fades for TWEEN_DURATION seconds of scaled game time (so the
// fade waits while the game is paused) and then reports complete once, so that its owner hides it
// and returns it to the pool. Each look is a subclass over its own template; only
// reward_obj_normal draws the reward's own picture.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "src/framework/tween/tween_alpha.h"
#include "src/framework/core/event.h"
#include "src/framework/core/pool_item.h"
#include "src/model/player/reward_data.h"

namespace ns_reward {

class reward_obj : public engine::component, public ns_pool::pool_item {
 public:
  static constexpr const char* TAG = "ns_reward.reward_obj";
  static constexpr float TWEEN_DURATION = 5.0f;
  using delegate_complete = void(reward_obj* in_obj);

  // Raised once per showing, when the fade time has passed.
  ns_custom::event<delegate_complete> complete;

  // Every pooled drop serves any request of its look.
  bool is_same_index(int) const override { return true; }
  engine::game_object* get_game_obj() override { return &game_obj(); }
  // Stops the fade and drops every complete listener.
  void dispose() override;

  // Shows the drop at the end position (z 0; the start is not used) and starts its fade and its
  // TWEEN_DURATION wait, replacing a wait still running; false for no record.
  virtual bool set_info(const ns_reward::reward_data* in_reward, engine::vec2 in_start, engine::vec2 in_end);

  bool is_complete() const { return is_complete_; }
  void show();
  void hide();
  // The fade over TWEEN_DURATION; false without a fade.
  bool start_tween();
  bool stop_tween();
  engine::vec2 pos() const;
  void set_pos(engine::vec2 in_pos);
  // False without listeners.
  bool dispatch_complete();

  // Template reference.
  void set_tween_alpha(ns_tween::tween_alpha* in_tween) { tween_alpha_ = in_tween; }
  ns_tween::tween_alpha* tween_alpha() const { return tween_alpha_.get(); }

 protected:
  // The reference check.
  virtual void init();
  void awake() override { init(); }
  void on_destroy() override { dispose(); }

 private:
  engine::routine wait_complete();

  engine::ref<ns_tween::tween_alpha> tween_alpha_;
  engine::routine_handle wait_;
  bool is_complete_ = false;
};

}  // namespace ns_reward
