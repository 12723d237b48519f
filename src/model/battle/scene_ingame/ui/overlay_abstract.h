// ns_scene_ingame::blink and ns_scene_ingame::fade: the full-screen colour overlays of the battle
// HUDs, an image whose alpha a tween carries from a source to a destination alpha, hidden at the
// end when asked. blink answers the blink event (when its template says so) and always hides at
// the end; fade answers the fade event and ignores a request for the destination alpha it already
// has, so a fade back to 0 before any fade in does nothing. Scene components of a HUD template;
// created hidden.
#pragma once

#include "engine/core/color.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "src/framework/tween/tween_alpha_ui_abstract.h"
#include "src/framework/core/component_custom_callback.h"

namespace ns_scene_ingame {

class blink : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr const char* TAG = "ns_scene_ingame.blink";

  bool add_event() override;
  bool remove_event() override;
  void dispose() override;
  // Shows the overlay in the colour at the source alpha and tweens to the destination; false
  // without tween or image.
  virtual bool set_info(engine::color in_color, float in_duration, float in_src_alpha, float in_dest_alpha,
                        bool in_is_hide_after_complete);
  void onBlink(engine::color in_color, float in_duration, float in_src_alpha, float in_dest_alpha);
  void onComplete();
  void stop_tween();
  void show();
  void hide();

  // Template data.
  void set_img(engine::ui::image* in_img) { img_ = in_img; }
  void set_tween(ns_tween::tween_alpha_ui_abstract* in_tween) { tween_ = in_tween; }
  void set_use_event(bool in_value) { use_event_ = in_value; }
  bool is_hide_after_complete() const { return is_hide_after_complete_; }

 protected:
  void awake() override;
  // The blink's own subscription, made when the template asks for it.
  virtual void subscribe(bool in_add);
  bool use_event_ = false;

  engine::ref<engine::ui::image> img_;
  engine::ref<ns_tween::tween_alpha_ui_abstract> tween_;
  bool is_hide_after_complete_ = true;
};

class fade : public blink {
 public:
  static constexpr const char* TAG = "ns_scene_ingame.fade";

  // Refused (false) also when the destination alpha is the one already reached or heading for.
  bool set_info(engine::color in_color, float in_duration, float in_src_alpha, float in_dest_alpha,
                bool in_is_hide_after_complete) override;
  void onFade(engine::color in_color, float in_duration, float in_src_alpha, float in_dest_alpha,
              bool in_is_hide_after_complete);
  float alpha_dest() const { return alpha_dest_; }

 protected:
  void subscribe(bool in_add) override;

 private:
  float alpha_dest_ = 0.0f;
};

}  // namespace ns_scene_ingame
