// converter_cooltime_ability_mgr: which cooldown kind times an ability.
// The table is empty by design: both directions answer NONE for every key.
#pragma once

#include "src/model/battle/objects/cooltime/cooltime_enum.h"
#include "src/model/battle/rules/ability_enum.h"
#include "src/framework/core/converter_abstract.h"

// Relates cooldown kinds (type1) and abilities (type2) through one shared table, which the
// constructor sets up on the first call of instance(). The getters turn a missing partner into
// NONE, so callers can test the result instead of the key.
class converter_cooltime_ability_mgr final
    : public converter_abstract<ns_cooltime::cooltime_enum::type, ns_ability::ability_enum::index> {
 public:
  static converter_cooltime_ability_mgr& instance() {
    static converter_cooltime_ability_mgr instance_;
    return instance_;
  }

  // The digit names the side that is returned, not the side of the key: an ability goes in and a
  // type1 cooldown kind comes out.
  ns_cooltime::cooltime_enum::type get_cooltime_type(ns_ability::ability_enum::index in_type) const {
    return is_exist_type1(in_type) ? get_type1(in_type) : ns_cooltime::cooltime_enum::type::NONE;
  }
  ns_ability::ability_enum::index get_ability_type(ns_cooltime::cooltime_enum::type in_type) const {
    return is_exist_type2(in_type) ? get_type2(in_type) : ns_ability::ability_enum::index::NONE;
  }

 protected:
  void init() override { converter_abstract::init(); }

 private:
  converter_cooltime_ability_mgr() { init(); }
};
