// alarm: base of every red dot (main menu buttons, feature tabs). Subclasses give the count and
// call refresh from their feature's change events; the dot shows while the count is above 0.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "src/framework/core/component_custom_callback.h"

class alarm : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr const char* TAG = "alarm";

  virtual int alarm_count() const { return 0; }
  virtual void init();
  // Shows the dot and answers true while the count is above 0; else hides it, false.
  bool refresh();
  // Shows the dot; false without one.
  bool set_alarm(int in_count);

  engine::game_object* game_obj_alarm() const { return game_obj_alarm_.get(); }
  void set_game_obj_alarm(engine::game_object* in_obj) { game_obj_alarm_ = in_obj; }

 protected:
  alarm() = default;
  void awake() override;

  engine::ref<engine::game_object> game_obj_alarm_;
};
