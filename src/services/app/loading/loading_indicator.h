// loading_indicator: the small spinner shown while something is pending; turns its picture
// clockwise on the scaled clock (it stands still while the game time is stopped).
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

class loading_indicator : public engine::component {
 public:
  static constexpr const char* TAG = "loading_indicator";

  bool show();
  bool hide();
  bool is_visible() const { return game_obj().active_self(); }

  void set_contents(engine::game_object* in_contents) { contents_ = in_contents; }
  engine::game_object* contents() const { return contents_.get(); }
  float speed() const { return speed_; }
  void set_speed(float v) { speed_ = v; }

 protected:
  void start() override;
  void update() override;

 private:
  engine::ref<engine::game_object> contents_;  // the rotating picture
  float speed_ = 200.0f;                       // degrees per second
};
