// ns_effect::damage_effect: one floating damage or heal number, the component on the damage-number
// template (a world-space text and its transform). It pops in at its start scale and bounces to
// its end scale (0.15 s), holds (0.2 s), then rises 0.2 while it fades out (0.5 s), all on scaled
// battle time and standing still while the game is paused; then it raises event_complete and
// hides. Pooled by damage_effect_list and never destroyed by it.
#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/core/vec3.h"
#include "src/model/battle/objects/effect/ui/floating_text.h"

namespace ns_effect {

class damage_effect : public floating_text<damage_effect> {
 public:
  static constexpr const char* TAG = "ns_effect.damage_effect";
  static constexpr float START_DURATION = 0.15f;
  static constexpr float READY_DURATION = 0.2f;
  static constexpr float ALPHA_DURATION = 0.5f;
  static constexpr float HIDE_MOVE_Y = 0.2f;

  enum class state : int { IDLE = 0, SCALE_TWEEN = 1, READY = 2, ALPHA_TWEEN = 3 };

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

  state current_state() const { return state_; }
  float time() const { return time_; }

  void dispose() override;

 protected:
  void awake() override;
  void update() override;

 private:
  void onCompleteScaleTween();
  bool process_ready(float in_dt);
  bool process_alpha_tween(float in_dt);
  bool ani_move_for_hide();
  void onCompleteAll();

  state state_ = state::IDLE;
  float time_ = 0.0f;
};

}  // namespace ns_effect
