// ns_unit::util_sound: picks and plays the sound of a unit's attack and of its hit. Heroes sound
// after their armour (or their berserker form), every other unit swings a sword; one of the
// candidates is drawn at random. Owned by unit_mgr; main thread only.
#pragma once

#include <vector>

#include "src/app/sound/sound_enum.h"

namespace ns_unit {

class unit;

class util_sound {
 public:
  static constexpr const char* TAG = "ns_unit.util_sound";
  using effect_type = ns_sound::sound_enum::effect_type;

  // The picked attack sound at volume 0.2; false when none is picked or the play is refused.
  bool play_attack(unit* in_unit, bool in_is_critical);
  // The picked hit sound at volume 0.5.
  bool play_hit(unit* in_src_unit, unit* in_to_unit, bool in_is_critical);
  // False without a unit or for a hero in berserker mode (it makes no swing sound).
  bool find_attack_type(unit* in_unit, bool in_is_critical, effect_type& out_effect);
  effect_type find_attack_type_default() const;
  // False without a source or for a source that is not a hero.
  bool find_hit_type(unit* in_src_unit, bool in_to_unit, bool in_is_critical, effect_type& out_effect);
  effect_type find_hit_type_default() const;
  // The candidate list made, or emptied; true.
  bool reset_effect_list();
  // NONE for an empty list, else a uniform pick.
  effect_type get_random_effect(const std::vector<effect_type>* in_list) const;
  float get_volume(effect_type in_type, float in_default) const {
    (void)in_type;
    return in_default;
  }

 private:
  std::vector<effect_type> effect_list_;
};

}  // namespace ns_unit
