// ns_scene_game::state_bridge: A timed hop to a set state (scaled time, or unscaled when asked).
#pragma once

#include "src/model/battle/scene_game/enums.h"
#include "src/framework/core/state.h"

namespace ns_scene_game {

class scene_game;

class state_bridge : public state<scene_game*> {
 public:
  void enter(scene_game* in_scene) override;
  void execute(scene_game* in_scene, float in_time_elapsed) override;
  void exit(scene_game* in_scene) override;
  void dispose() override {}

  float total_time() const { return total_time_; }
  float time() const { return time_; }
  // Seconds to wait; zero or less makes enter hop without waiting.
  void set_time(float in_value) { time_ = in_value; }
  enums::state_type next_state() const { return next_state_; }
  void set_next_state(enums::state_type in_value) { next_state_ = in_value; }
  bool use_origin_time() const { return use_origin_time_; }
  void set_use_origin_time(bool in_value) { use_origin_time_ = in_value; }
  // False for a null scene, else the answer of change_state; it leaves the fields as they are, and
  // exit clears them.
  bool go_next_state(scene_game* in_scene) const;

 private:
  // Seconds waited so far; enter zeroes it, so after exit it still holds the last wait.
  float total_time_ = 0.0f;
  float time_ = 0.0f;
  enums::state_type next_state_ = enums::state_type::NONE;
  // Keeps its value from one hop to the next, since exit resets only time and target.
  bool use_origin_time_ = false;
};

}  // namespace ns_scene_game
