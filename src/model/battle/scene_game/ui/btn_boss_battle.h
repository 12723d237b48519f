// ns_scene_game::btn_boss_battle: the boss challenge button of the main stage HUD. It shows the
// stage boss's picture, the boss or vorun caption and, after a lost boss fight, the try
// cooltime (whole seconds from 1 s on, steady); below 1 s it blinks without a time. A tap asks the
// stage rules to start the boss wave; once that succeeded further taps wait for the next refresh.
#pragma once

#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/framework/tween/tween_alpha_ui_image.h"
#include "src/framework/core/component_custom_callback.h"

namespace ns_scene_game {

class btn_boss_battle : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr const char* TAG = "ns_scene_game.btn_boss_battle";

  bool add_event() override;
  bool remove_event() override;

  // False when the campaign position is not set; else picture, caption, time; the guard cleared.
  bool refresh();
  bool set_pic(int in_lv, int in_chapter, int in_stage);
  bool set_img_text(int in_lv, int in_chapter, int in_stage);
  bool set_time(float in_sec);
  bool twinkle_start();
  void twinkle_reset();
  void twinkle_stop();
  bool is_twinkle() const { return tween_twinkle_ && tween_twinkle_->is_playing(); }
  bool did_click() const { return did_click_; }
  void onClick();
  void onTryCooltimeRefresh(float in_sec);

  // Template data.
  void set_img_pic(engine::ui::image* in_img) { img_pic_ = in_img; }
  void set_img_text(engine::ui::image* in_img) { img_text_ = in_img; }
  void set_txt_time(engine::ui::text* in_txt) { txt_time_ = in_txt; }
  void set_img_btn(engine::ui::image* in_img) { img_btn_ = in_img; }
  void set_tween_twinkle(ns_tween::tween_alpha_ui_image* in_tween) { tween_twinkle_ = in_tween; }
  engine::ui::text* txt_time() const { return txt_time_.get(); }

 protected:
  void awake() override;
  void on_destroyed() override { twinkle_stop(); }

 private:
  engine::ref<engine::ui::image> img_pic_;
  engine::ref<engine::ui::image> img_text_;
  engine::ref<engine::ui::text> txt_time_;
  engine::ref<engine::ui::image> img_btn_;
  engine::ref<ns_tween::tween_alpha_ui_image> tween_twinkle_;
  bool did_click_ = false;
};

}  // namespace ns_scene_game
