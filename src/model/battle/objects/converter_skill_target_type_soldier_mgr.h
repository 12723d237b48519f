// converter_skill_target_type_soldier_mgr: the soldier that a soldier-only skill target names (the backward argument is
// a soldier index). No pair is defined yet, so both directions answer none for every key.
#pragma once

#include "src/model/battle/objects/skill_enum.h"
#include "src/model/battle/unit/soldier_enum.h"
#include "src/framework/core/converter_abstract.h"

class converter_skill_target_type_soldier_mgr final
    : public converter_abstract<ns_skill::skill_enum::target_type, ns_unit::soldier::soldier_enum::index> {
 public:
  static converter_skill_target_type_soldier_mgr& instance() {
    static converter_skill_target_type_soldier_mgr instance_;
    return instance_;
  }

  ns_skill::skill_enum::target_type get_skill_target_type(ns_unit::soldier::soldier_enum::index in_hero_index) const {
    return is_exist_type1(in_hero_index) ? get_type1(in_hero_index) : ns_skill::skill_enum::target_type::NONE;
  }
  ns_unit::soldier::soldier_enum::index get_soldier_index(
      ns_skill::skill_enum::target_type in_skill_target_type) const {
    return is_exist_type2(in_skill_target_type) ? get_type2(in_skill_target_type)
                                                : ns_unit::soldier::soldier_enum::index::NONE;
  }

 protected:
  void init() override { converter_abstract::init(); }

 private:
  converter_skill_target_type_soldier_mgr() { init(); }
};
