// ns_sleep_mode::sleep_mode: the dark overlay shown while the battle sleeps (battle_mgr's sleep
// mode). A tap shows its contents (the slider) for five seconds of real time, each slider
// movement restarts the five seconds, and dragging the slider to its end wakes the battle.
#pragma once

#include "engine/core/ref.h"
#include "src/framework/core/component_custom_callback.h"

namespace engine {
class game_object;
}

namespace ns_sleep_mode {

class sleep_mode : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr const char* TAG = "ns_sleep_mode.sleep_mode";
  static constexpr float TARGET_TIME = 5.0f;

  bool add_event() override;
  bool remove_event() override;

  void init();
  void onSleepModeVisible(bool in_is_visible);
  void show();
  void hide();
  void onClick();
  void onSliderValueChanged(float in_value);
  bool set_visible_contents(bool in_is_visible);
  bool reset();
  // The overlay object carries this component and stays active; its look is a child.
  bool is_show() const;
  bool is_contents_show() const;

  // Template data: the overlay's look (the dark image and the contents under it) and the
  // contents.
  void set_game_obj_overlay(engine::game_object* in_obj) { game_obj_overlay_ = in_obj; }
  void set_game_obj_contents(engine::game_object* in_obj) { game_obj_contents_ = in_obj; }

 protected:
  void awake() override;
  void update() override;

 private:
  engine::ref<engine::game_object> game_obj_overlay_;
  engine::ref<engine::game_object> game_obj_contents_;
  bool did_init_ = false;
  bool did_click_ = false;
  float time_ = 0.0f;
};

}  // namespace ns_sleep_mode
