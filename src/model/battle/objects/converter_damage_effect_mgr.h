// converter_damage_effect_mgr: the hit effect that a damage type shows.
#pragma once

#include "src/model/battle/objects/effect/effect_enum.h"
#include "src/model/battle/unit/unit_enum.h"
#include "src/framework/core/converter_abstract.h"

// Connects damage types (type1) with hit effects (type2) through a shared table that the
// constructor fills by way of init. Damage types outside the five pairs yield the effect NONE, and
// effects outside them yield the damage type NONE.
class converter_damage_effect_mgr final
    : public converter_abstract<ns_unit::unit_enum::damage_type, ns_effect::effect_enum::type> {
 public:
  static converter_damage_effect_mgr& instance() {
    static converter_damage_effect_mgr instance_;
    return instance_;
  }

  ns_unit::unit_enum::damage_type get_damage_type(ns_effect::effect_enum::type in_type) const {
    return is_exist_type1(in_type) ? get_type1(in_type) : ns_unit::unit_enum::damage_type::NONE;
  }
  // The effect found here can serve as the key of converter_effect_particle_mgr, which may add a
  // particle to it.
  ns_effect::effect_enum::type get_effect_type(ns_unit::unit_enum::damage_type in_type) const {
    return is_exist_type2(in_type) ? get_type2(in_type) : ns_effect::effect_enum::type::NONE;
  }

 protected:
  void init() override {
    converter_abstract::init();
    init_internal(ns_unit::unit_enum::damage_type::BOMB1, ns_effect::effect_enum::type::BOMB1);
    init_internal(ns_unit::unit_enum::damage_type::BOMB2, ns_effect::effect_enum::type::BOMB2);
    init_internal(ns_unit::unit_enum::damage_type::THUNDER_BLACK, ns_effect::effect_enum::type::THUNDER_BLACK);
    // The one pair whose two names differ, so the effect can't be found by matching names:
    // KENJI_SWORD shows ATTACK_SWORD.
    init_internal(ns_unit::unit_enum::damage_type::KENJI_SWORD, ns_effect::effect_enum::type::ATTACK_SWORD);
    init_internal(ns_unit::unit_enum::damage_type::DUST1, ns_effect::effect_enum::type::DUST1);
  }

 private:
  converter_damage_effect_mgr() { init(); }
};
