// ns_scene_game::btn_berserker: the manual berserker button. Hidden while automatic berserker is
// on; dim and still while the mode runs or the gauge is not full; blinking at full alpha when a
// tap can start the mode.
#pragma once

#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "src/framework/tween/tween_alpha_ui_abstract.h"
#include "src/framework/core/component_custom_callback.h"
#include "src/services/game/game_enum.h"
#include "src/services/game/team_enum.h"

namespace ns_scene_game {

class btn_berserker : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr const char* TAG = "ns_scene_game.btn_berserker";
  static constexpr float ALPHA_DIM = 0.5f;
  using team_type = ns_team::team_enum::team_type;

  bool add_event() override;
  bool remove_event() override;
  bool refresh();
  bool set_pic();
  void onClick();
  void show();
  void hide();
  bool set_alpha(float in_value);
  void start_tween();
  void stop_tween();
  bool is_blinking() const { return tween_ && tween_->is_playing(); }

  void set_img(engine::ui::image* in_img) { img_ = in_img; }
  void set_img_pic(engine::ui::image* in_img) { img_pic_ = in_img; }
  void set_tween(ns_tween::tween_alpha_ui_abstract* in_tween) { tween_ = in_tween; }

 protected:
  void awake() override;
  void on_destroyed() override { stop_tween(); }

 private:
  void onRefreshEvent() { refresh(); }
  void onGaugeRefresh(team_type, int, int) { refresh(); }
  void onStateRefresh(team_type, game_enum::berserker_state) { refresh(); }

  engine::ref<engine::ui::image> img_;
  engine::ref<engine::ui::image> img_pic_;
  engine::ref<ns_tween::tween_alpha_ui_abstract> tween_;
};

}  // namespace ns_scene_game
