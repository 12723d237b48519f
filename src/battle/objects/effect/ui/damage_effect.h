// ns_effect::damage_effect: one floating damage or heal number, the component on the damage-number
// template (a world-space text and its transform). It pops in at its start scale and bounces to
// its end scale (0.15 s), holds (0.2 s), then rises 0.2 while it fades out (0.5 s), all on scaled
// battle time and standing still while the game is paused; then it raises event_complete and
// hides. Pooled by damage_effect_list and never destroyed by it.
#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/vec3.h"
#include "engine/ui/text.h"
#include "src/core/event.h"
#include "src/core/pool_item.h"

namespace ns_effect {

class damage_effect : public engine::component, public ns_pool::pool_item {
 public:
  static constexpr const char* TAG = "ns_effect.damage_effect";
  static constexpr float START_DURATION = 0.15f;
  static constexpr float READY_DURATION = 0.2f;
  static constexpr float ALPHA_DURATION = 0.5f;
  static constexpr float HIDE_MOVE_Y = 0.2f;

  enum class state : int { IDLE = 0, SCALE_TWEEN = 1, READY = 2, ALPHA_TWEEN = 3 };

  using delegate_complete = void(damage_effect* in_item);
  ns_custom::event<delegate_complete> event_complete;

  // Template references.
  void set_txt(engine::ui::text* in_txt) { txt_ = in_txt; }
  engine::ui::text* txt() const { return txt_.get(); }

  // False for an empty text; otherwise visible, reset and started towards the end scale.
  bool show(engine::vec3 in_pos, engine::color in_color, const std::string& in_text, float in_start_scale,
            float in_end_scale);
  bool reset(engine::vec3 in_pos, engine::color in_color, const std::string& in_text, float in_start_scale);
  bool reset_transform(engine::vec3 in_pos, float in_start_scale);
  // False without a text.
  bool reset_text(engine::color in_color, const std::string& in_text);
  // Only from IDLE.
  bool start_tween(float in_end_scale);
  bool stop();
  bool hide();
  bool kill_tween();
  // White without a text.
  engine::color color() const;
  bool dispatch_complete() { return event_complete.raise(this); }

  state current_state() const { return state_; }
  float time() const { return time_; }

  bool is_same_index(int in_index) const override {
    (void)in_index;
    return true;
  }
  engine::game_object* get_game_obj() override { return &game_obj(); }
  void dispose() override;

 protected:
  void awake() override;
  void update() override;
  void on_destroy() override { dispose(); }

 private:
  void onCompleteScaleTween();
  bool process_ready(float in_dt);
  bool process_alpha_tween(float in_dt);
  bool ani_move_for_hide();
  void onCompleteAll();

  engine::ref<engine::ui::text> txt_;
  state state_ = state::IDLE;
  float time_ = 0.0f;
};

}  // namespace ns_effect
