// converter_monster_damage_mgr: which damage type a monster shows.
// The table is empty by design: both directions answer NONE for every key.
#pragma once

#include "src/model/battle/unit/monster_enum.h"
#include "src/model/battle/unit/unit_enum.h"
#include "src/framework/core/converter_abstract.h"

class converter_monster_damage_mgr final
    : public converter_abstract<ns_unit::monster::monster_enum::index, ns_unit::unit_enum::damage_type> {
 public:
  static converter_monster_damage_mgr& instance() {
    static converter_monster_damage_mgr instance_;
    return instance_;
  }

  ns_unit::monster::monster_enum::index get_monster_index(ns_unit::unit_enum::damage_type in_type) const {
    return is_exist_type1(in_type) ? get_type1(in_type) : ns_unit::monster::monster_enum::index::NONE;
  }
  ns_unit::unit_enum::damage_type get_damage_type(ns_unit::monster::monster_enum::index in_type) const {
    return is_exist_type2(in_type) ? get_type2(in_type) : ns_unit::unit_enum::damage_type::NONE;
  }

 protected:
  void init() override { converter_abstract::init(); }

 private:
  converter_monster_damage_mgr() { init(); }
};
