// ns_effect::kill_string: one floating kill counter ("{count}KILL") riding over a unit, the
// component on the counter template (a world-space text and its transform). It pops from nothing
// to its size + 0.5 (0.1 s), settles at its size (0.1 s), holds (0.4 s), then drifts up 1.0 over
// 2 s while its colour approaches transparent each frame; all on scaled battle time, the fade
// standing still while the game is paused. Red up to 9 kills, then teal; its size grows 0.05 per
// kill from 0.8 to 2.0. Pooled by kill_string_list and never destroyed by it.
#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/core/vec2.h"
#include "src/model/battle/objects/effect/ui/floating_text.h"

namespace ns_effect {

class kill_string : public floating_text<kill_string> {
 public:
  static constexpr const char* TAG = "effect.kill_string";
  static constexpr float START_SCALE = 0.0f;
  static constexpr float START_DURATION = 0.1f;
  static constexpr float MID_DURATION = 0.1f;
  static constexpr float HOLD_DURATION = 0.4f;
  static constexpr float ALPHA_ANI_DURATION = 2.0f;
  static constexpr float PEAK_ADD = 0.5f;
  static constexpr float HIDE_MOVE_Y = 1.0f;
  static constexpr const char* COLOR_MANY = "#00c8bd";

  // Visible, reset and started; true.
  bool show(engine::vec2 in_pos, int in_count);
  // False without a text.
  bool reset(engine::vec2 in_pos, int in_count);
  // Red up to 9, "#00c8bd" above.
  static engine::color get_color(int in_count);
  bool calc_font_scale(int in_count);
  // False once started.
  bool start_tween();
  bool stop();
  bool hide();
  bool kill_tween();

  float font_scale() const { return font_scale_; }
  bool is_playing() const { return is_playing_; }
  bool is_playing_alpha_ani() const { return is_playing_alpha_ani_; }
  float alpha_ani_time() const { return alpha_ani_time_; }
  engine::color hide_color() const { return hide_color_; }

  void dispose() override;

 protected:
  void awake() override;
  void update() override;

 private:
  void onComplete1();
  void onComplete2();
  void onComplete3();
  bool ani_move_for_hide();
  void onCompleteAll();
  // A tween completion that reaches this counter only while it lives.
  template <void (kill_string::*Next)()>
  std::function<void()> then();

  engine::color hide_color_{0.0f, 0.0f, 0.0f, 1.0f};
  bool is_playing_ = false;
  bool is_playing_alpha_ani_ = false;
  float alpha_ani_time_ = 0.0f;
  float font_scale_ = 1.0f;
};

}  // namespace ns_effect
