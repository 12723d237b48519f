/*
 * Maps game moments to sound effects and sends them all through play, which asks for the sound
 * manager anew each time and so works before one exists or after it is gone.
 */
#include "src/services/app/sound/sound_helper.h"

#include "src/services/app/sound/sound_mgr.h"

namespace ns_sound {

sound_helper& sound_helper::instance() {
  static sound_helper helper;
  return helper;
}

bool sound_helper::play(sound_enum::effect_type in_type) const {
  auto* mgr = sound_mgr::instance();
  return mgr && mgr->play_effect(in_type, 1.0f, false);
}

bool sound_helper::play_effect_btn_click() const { return play(sound_enum::effect_type::BTN_CLICK); }

bool sound_helper::play_effect_levelup() const { return play(sound_enum::effect_type::LEVEL_UP); }

bool sound_helper::play_effect_skill(int in_skill_index) const {
  const auto effect = get_skill_effect(in_skill_index);
  // Stops NONE here, so its -1 is never passed to the sound manager as an effect.
  if (effect == sound_enum::effect_type::NONE) return false;
  return play(effect);
}

// The indices are sparse, so each skill with a sound needs its own case: 16 gives SKILL_FIREBALL,
// while 2 falls to the default and stays silent.
sound_enum::effect_type sound_helper::get_skill_effect(int in_skill_index) const {
  // Skill indices of the skill table: the fire skills and the pink flares have sounds.
  switch (in_skill_index) {
    case 0:     // FIREBALL_TYPE1
    case 16:    // DRAGON_FIRE
    case 21:    // FIREBALL_EACH
    case 31:    // FIRE_LINE
    case 4812:  // FIREBALL_TYPE2
    case 6212:  // FIREBALL_TYPE3
      return sound_enum::effect_type::SKILL_FIREBALL;
    case 1:    // PINK_FLARE_THREE
    case 912:  // PINK_FLARE
      return sound_enum::effect_type::SKILL_PINK_FLARE;
    default:
      return sound_enum::effect_type::NONE;
  }
}

}  // namespace ns_sound
