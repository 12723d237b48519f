// converter_skill_effect_mgr: the hit effect that a skill shows.
#pragma once

#include "src/model/battle/objects/effect/effect_enum.h"
#include "src/model/battle/objects/skill_enum.h"
#include "src/framework/core/converter_abstract.h"

// Ties skills (type1) to hit effects (type2) in a shared table built on the first call of
// instance(). A skill or effect without a pair is answered with NONE in either direction.
class converter_skill_effect_mgr final
    : public converter_abstract<ns_skill::skill_enum::index, ns_effect::effect_enum::type> {
 public:
  static converter_skill_effect_mgr& instance() {
    static converter_skill_effect_mgr instance_;
    return instance_;
  }

  ns_skill::skill_enum::index get_skill_index(ns_effect::effect_enum::type in_type) const {
    return is_exist_type1(in_type) ? get_type1(in_type) : ns_skill::skill_enum::index::NONE;
  }
  ns_effect::effect_enum::type get_effect_type(ns_skill::skill_enum::index in_skill_index) const {
    return is_exist_type2(in_skill_index) ? get_type2(in_skill_index) : ns_effect::effect_enum::type::NONE;
  }

 protected:
  void init() override {
    converter_abstract::init();
    // BOMB2 is also the effect of damage type BOMB2 in converter_damage_effect_mgr, so the effect
    // alone doesn't tell whether a skill caused it.
    init_internal(ns_skill::skill_enum::index::IRONBALL, ns_effect::effect_enum::type::BOMB2);
  }

 private:
  converter_skill_effect_mgr() { init(); }
};
