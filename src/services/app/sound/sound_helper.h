// ns_sound::sound_helper: one-call shortcuts for the button click, level-up and skill sounds.
// Plain process-wide object without state.
#pragma once

#include "src/services/app/sound/sound_enum.h"

namespace ns_sound {

class sound_helper {
 public:
  static constexpr const char* TAG = "ns_sound.sound_helper";

  static sound_helper& instance();

  // Volume 1, not forced; false without a sound manager or when the play is refused.
  bool play_effect_btn_click() const;
  bool play_effect_levelup() const;
  bool play_effect_skill(int in_skill_index) const;
  // The effect of a skill (its index in the skill table), NONE (-1) when it has no sound.
  sound_enum::effect_type get_skill_effect(int in_skill_index) const;
  void init() {}

 private:
  sound_helper() = default;
  bool play(sound_enum::effect_type in_type) const;
};

}  // namespace ns_sound
