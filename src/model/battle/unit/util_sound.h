// ns_unit::util_sound: picks the sound of a unit's normal attack and of its hit from short
// candidate lists chosen by the unit's kind, the hero's armour and berserker form, draws one at
// random from the game's random source and plays it through the sound manager. Owned by
// unit_mgr; main thread only (the candidate list is refilled on every pick).
#pragma once

#include <memory>
#include <vector>

#include "src/services/app/sound/sound_enum.h"

namespace ns_unit {

class unit;

class util_sound {
 public:
  static constexpr const char* TAG = "ns_unit.util_sound";
  using effect_type = ns_sound::sound_enum::effect_type;

  static constexpr float VOLUME_ATTACK = 0.2f;
  static constexpr float VOLUME_HIT = 0.5f;

  // Plays the picked sound, not forced; false when nothing is picked or the sound manager refuses.
  bool play_attack(const unit* in_unit, bool in_is_critical);
  bool play_hit(const unit* in_src_unit, const unit* in_to_unit, bool in_is_critical);

  // False without a unit and for a hero in berserker mode (it attacks silently).
  bool find_attack_type(const unit* in_unit, bool in_is_critical, effect_type& out_effect);
  effect_type find_attack_type_default() const;
  // False without a source and for a source that is not a hero.
  bool find_hit_type(const unit* in_src_unit, const unit* in_to_unit, bool in_is_critical, effect_type& out_effect);
  effect_type find_hit_type_default() const;

  bool reset_effect_list();
  // NONE for a missing or empty list; a one-element list draws nothing.
  effect_type get_random_effect(const std::vector<effect_type>* in_list) const;
  float get_volume(effect_type in_type, float in_default) const {
    (void)in_type;
    return in_default;
  }

  const std::vector<effect_type>* effect_list() const { return effect_list_.get(); }

 private:
  void fill(std::initializer_list<effect_type> in_list);

  std::unique_ptr<std::vector<effect_type>> effect_list_;
};

}  // namespace ns_unit
