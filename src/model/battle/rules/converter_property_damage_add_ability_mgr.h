// converter_property_damage_add_ability_mgr: the team-wide damage bonus of an element, and its base ability for texts.
#pragma once

#include "src/model/battle/rules/ability/ability_mgr.h"
#include "src/model/battle/rules/ability_enum.h"
#include "src/model/battle/rules/property_enum.h"
#include "src/framework/core/converter_abstract.h"

// Each pair joins an element (type 1) to its team-wide ability (type 2), and both directions read
// the same pairs. Elements are matched one to one with abilities, so going forward and back
// returns the starting element.
class converter_property_damage_add_ability_mgr final
    : public converter_abstract<ns_property::property_enum::index, ns_ability::ability_enum::index> {
 public:
  // The pairs are filled in once, by the constructor, when this is first called.
  static converter_property_damage_add_ability_mgr& instance() {
    static converter_property_damage_add_ability_mgr instance_;
    return instance_;
  }

  // The suffix in the base's calls names the type of the answer, not of the argument: type 1 is
  // looked up here by a type 2 value. The existence check comes first so that an ability without a
  // pair answers NONE.
  ns_property::property_enum::index get_property_index(ns_ability::ability_enum::index in_ability_index) const {
    return is_exist_type1(in_ability_index) ? get_type1(in_ability_index) : ns_property::property_enum::index::NONE;
  }
  ns_ability::ability_enum::index get_ability_global_index(ns_property::property_enum::index in_property) const {
    return is_exist_type2(in_property) ? get_type2(in_property) : ns_ability::ability_enum::index::NONE;
  }
  // The base ability of the element's team-wide bonus (its plain twin), for texts; NONE when the
  // element has none or the ability table does not know it.
  ns_ability::ability_enum::index get_ability_index(ns_property::property_enum::index in_property) const {
    auto global_index = get_ability_global_index(in_property);
    // An element without a pair stops here, so the ability table is never asked for the base of
    // NONE. WATER, for example, passes with ATK_DAMAGE_ADD_PROPERTY_WATER_GLOBAL and comes back as
    // the base index the table holds for it.
    if (global_index == ns_ability::ability_enum::index::NONE) return ns_ability::ability_enum::index::NONE;
    return ns_ability::ability_mgr::instance().get_base_index(global_index);
  }

 protected:
  // NONE gets no pair, so an attack without element has no team-wide bonus here. A new element
  // needs its own pair, or both lookups answer NONE for it.
  void init() override {
    converter_abstract::init();
    init_internal(ns_property::property_enum::index::WATER,
                  ns_ability::ability_enum::index::ATK_DAMAGE_ADD_PROPERTY_WATER_GLOBAL);
    init_internal(ns_property::property_enum::index::FIRE,
                  ns_ability::ability_enum::index::ATK_DAMAGE_ADD_PROPERTY_FIRE_GLOBAL);
    init_internal(ns_property::property_enum::index::LAND,
                  ns_ability::ability_enum::index::ATK_DAMAGE_ADD_PROPERTY_LAND_GLOBAL);
    init_internal(ns_property::property_enum::index::WIND,
                  ns_ability::ability_enum::index::ATK_DAMAGE_ADD_PROPERTY_WIND_GLOBAL);
    init_internal(ns_property::property_enum::index::BRIGHT,
                  ns_ability::ability_enum::index::ATK_DAMAGE_ADD_PROPERTY_BRIGHT_GLOBAL);
    init_internal(ns_property::property_enum::index::DARKNESS,
                  ns_ability::ability_enum::index::ATK_DAMAGE_ADD_PROPERTY_DARKNESS_GLOBAL);
  }

 private:
  // The base is already built when this body runs, and the virtual call reaches this class's own
  // init.
  converter_property_damage_add_ability_mgr() { init(); }
};
