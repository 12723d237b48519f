// converter_property_damage_sub_ability_mgr: the damage-taken reduction ability of an element. The element NONE is a
// real key here, so a backward answer of NONE (-1) is both "no element" and "absent".
#pragma once

#include "src/model/battle/rules/ability_enum.h"
#include "src/model/battle/rules/property_enum.h"
#include "src/framework/core/converter_abstract.h"

// The pairs are keyed by the element of the incoming blow, not by that of the unit being hit:
// util_damage asks with the attacker's element and subtracts the ratio the target has for the
// ability it gets back.
class converter_property_damage_sub_ability_mgr final
    : public converter_abstract<ns_property::property_enum::index, ns_ability::ability_enum::index> {
 public:
  static converter_property_damage_sub_ability_mgr& instance() {
    static converter_property_damage_sub_ability_mgr instance_;
    return instance_;
  }

  // HURT_DAMAGE_SUB_PROPERTY_FIRE answers FIRE. A caller that must tell a blow without element
  // from an ability without a pair has to check the ability itself, since both give NONE.
  ns_property::property_enum::index get_property_index(ns_ability::ability_enum::index in_ability_index) const {
    return is_exist_type1(in_ability_index) ? get_type1(in_ability_index) : ns_property::property_enum::index::NONE;
  }
  // For the element NONE this answers a real ability, so an answer of NONE means only that the
  // element has no pair.
  ns_ability::ability_enum::index get_ability_index(ns_property::property_enum::index in_property) const {
    return is_exist_type2(in_property) ? get_type2(in_property) : ns_ability::ability_enum::index::NONE;
  }

 protected:
  void init() override {
    converter_abstract::init();
    // Without this pair, blows that carry no element would pass the target's guard unreduced.
    init_internal(ns_property::property_enum::index::NONE,
                  ns_ability::ability_enum::index::HURT_DAMAGE_SUB_PROPERTY_NONE);
    init_internal(ns_property::property_enum::index::WATER,
                  ns_ability::ability_enum::index::HURT_DAMAGE_SUB_PROPERTY_WATER);
    init_internal(ns_property::property_enum::index::FIRE,
                  ns_ability::ability_enum::index::HURT_DAMAGE_SUB_PROPERTY_FIRE);
    init_internal(ns_property::property_enum::index::LAND,
                  ns_ability::ability_enum::index::HURT_DAMAGE_SUB_PROPERTY_LAND);
    init_internal(ns_property::property_enum::index::WIND,
                  ns_ability::ability_enum::index::HURT_DAMAGE_SUB_PROPERTY_WIND);
    init_internal(ns_property::property_enum::index::BRIGHT,
                  ns_ability::ability_enum::index::HURT_DAMAGE_SUB_PROPERTY_BRIGHT);
    init_internal(ns_property::property_enum::index::DARKNESS,
                  ns_ability::ability_enum::index::HURT_DAMAGE_SUB_PROPERTY_DARKNESS);
  }

 private:
  // Filling the pairs here means no caller can see the converter empty.
  converter_property_damage_sub_ability_mgr() { init(); }
};
