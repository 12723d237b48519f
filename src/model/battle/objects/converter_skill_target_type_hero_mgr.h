// converter_skill_target_type_hero_mgr: the hero that a hero-only skill target names.
#pragma once

#include "src/model/battle/objects/skill_enum.h"
#include "src/model/battle/unit/hero_enum.h"
#include "src/framework/core/converter_abstract.h"

// Maps skill target types (type1) to heroes (type2) and back, from a shared table that init fills
// when the instance is first used. Keys without a pair give NONE.
class converter_skill_target_type_hero_mgr final
    : public converter_abstract<ns_skill::skill_enum::target_type, ns_unit::hero::hero_enum::index> {
 public:
  static converter_skill_target_type_hero_mgr& instance() {
    static converter_skill_target_type_hero_mgr instance_;
    return instance_;
  }

  ns_skill::skill_enum::target_type get_skill_target_type(ns_unit::hero::hero_enum::index in_hero_index) const {
    return is_exist_type1(in_hero_index) ? get_type1(in_hero_index) : ns_skill::skill_enum::target_type::NONE;
  }
  // NONE means that the target type names no hero in this table, not that the target type is
  // invalid.
  ns_unit::hero::hero_enum::index get_hero_index(ns_skill::skill_enum::target_type in_skill_target_type) const {
    return is_exist_type2(in_skill_target_type) ? get_type2(in_skill_target_type)
                                                : ns_unit::hero::hero_enum::index::NONE;
  }

 protected:
  void init() override {
    converter_abstract::init();
    // With this pair HERO_UNIQUE_DEVO gives DEVO and DEVO gives HERO_UNIQUE_DEVO; other heroes
    // give the target type NONE.
    init_internal(ns_skill::skill_enum::target_type::HERO_UNIQUE_DEVO, ns_unit::hero::hero_enum::index::DEVO);
  }

 private:
  converter_skill_target_type_hero_mgr() { init(); }
};
