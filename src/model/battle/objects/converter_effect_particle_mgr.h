// converter_effect_particle_mgr: the particle that a hit effect adds.
#pragma once

#include "src/model/battle/objects/effect/effect_enum.h"
#include "src/model/battle/objects/particle/particle_enum.h"
#include "src/framework/core/converter_abstract.h"

// Gives the particle for an effect from a shared table filled on first use; an effect without a
// pair gets NONE. Unlike its sibling converters it offers the forward lookup alone.
class converter_effect_particle_mgr final
    : public converter_abstract<ns_effect::effect_enum::type, ns_particle::particle_enum::type> {
 public:
  static converter_effect_particle_mgr& instance() {
    static converter_effect_particle_mgr instance_;
    return instance_;
  }

  ns_particle::particle_enum::type get_particle_type(ns_effect::effect_enum::type in_effect_type) const {
    return is_exist_type2(in_effect_type) ? get_type2(in_effect_type) : ns_particle::particle_enum::type::NONE;
  }

 protected:
  void init() override {
    converter_abstract::init();
    // Completes a chain: damage DUST1 gives effect DUST1, which gives DUST_1 here. BOMB2 has no
    // pair and adds no particle.
    init_internal(ns_effect::effect_enum::type::DUST1, ns_particle::particle_enum::type::DUST_1);
  }

 private:
  converter_effect_particle_mgr() { init(); }
};
