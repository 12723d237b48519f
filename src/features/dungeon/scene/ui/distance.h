// ns_scene_dungeon::distance: a metre counter ("12.5m") that counts up to each new value over half
// a second.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "src/framework/tween/tween_value_dispatch.h"

namespace ns_scene_dungeon {

class distance : public engine::component {
 public:
  static constexpr const char* TAG = "ns_scene_dungeon.distance";
  static constexpr float TWEEN_TIME = 0.5f;

  // "{value}m" with the value rounded to two decimals.
  static std::string str_value(float in_value);

  // Keeps the value; false without the text, else whether the text was set.
  bool set_value(float in_value);
  // Counts up to in_value, or shows it at once when no count-up runs. True.
  bool set_info(int in_value);
  // From the value shown (when above 0) or else from one below, to in_value. False below 1 or
  // without the tween.
  bool start_tween(int in_value);
  bool stop_tween();
  // The count-up stopped and 0 shown. True.
  bool reset();

  float current_tween_value() const { return current_tween_value_; }

  // Template data.
  void set_txt_value(engine::ui::text* in_txt) { txt_value_ = in_txt; }
  void set_tween(ns_tween::tween_value_dispatch* in_tween) { tween_ = in_tween; }
  engine::ui::text* txt_value() const { return txt_value_.get(); }
  ns_tween::tween_value_dispatch* tween() const { return tween_.get(); }

 protected:
  void awake() override;
  void on_destroy() override;

 private:
  void onTweenValue(float in_value) { set_value(in_value); }

  engine::ref<engine::ui::text> txt_value_;
  engine::ref<ns_tween::tween_value_dispatch> tween_;
  float current_tween_value_ = 0.0f;
};

}  // namespace ns_scene_dungeon
