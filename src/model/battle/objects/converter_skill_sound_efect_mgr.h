// converter_skill_sound_efect_mgr: which sound effect a skill plays.
// The table is empty by design: both directions answer NONE for every key.
#pragma once

#include "src/services/app/sound/sound_enum.h"
#include "src/model/battle/objects/skill_enum.h"
#include "src/framework/core/converter_abstract.h"

// Offers lookups between skills (type1) and sound effects (type2) over a shared table that the
// constructor sets up. Each getter checks for a partner first and falls back to NONE.
class converter_skill_sound_efect_mgr final
    : public converter_abstract<ns_skill::skill_enum::index, ns_sound::sound_enum::effect_type> {
 public:
  static converter_skill_sound_efect_mgr& instance() {
    static converter_skill_sound_efect_mgr instance_;
    return instance_;
  }

  ns_skill::skill_enum::index get_skill_index(ns_sound::sound_enum::effect_type in_type) const {
    return is_exist_type1(in_type) ? get_type1(in_type) : ns_skill::skill_enum::index::NONE;
  }
  // Callers have to handle NONE as a normal answer. A pair added in init would serve this getter
  // and get_skill_index alike.
  ns_sound::sound_enum::effect_type get_effect_type(ns_skill::skill_enum::index in_skill_index) const {
    return is_exist_type2(in_skill_index) ? get_type2(in_skill_index) : ns_sound::sound_enum::effect_type::NONE;
  }

 protected:
  void init() override { converter_abstract::init(); }

 private:
  converter_skill_sound_efect_mgr() { init(); }
};
