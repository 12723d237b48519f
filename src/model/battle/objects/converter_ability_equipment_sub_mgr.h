// converter_ability_equipment_sub_mgr: which add-on weapon an ability fires.
// The table is empty by design: both directions answer NONE for every key.
#pragma once

#include "src/model/battle/objects/equipment_sub_enum.h"
#include "src/model/battle/rules/ability_enum.h"
#include "src/framework/core/converter_abstract.h"

// Looks up an ability and an add-on weapon from one another through the pair table of
// converter_abstract, with the ability as type1 and the weapon as type2. Both getters ask whether
// a partner exists before they fetch it, so a key without a pair comes back as NONE.
class converter_ability_equipment_sub_mgr final
    : public converter_abstract<ns_ability::ability_enum::index, ns_equipment_sub::equipment_sub_enum::index> {
 public:
  static converter_ability_equipment_sub_mgr& instance() {
    static converter_ability_equipment_sub_mgr instance_;
    return instance_;
  }

  ns_ability::ability_enum::index get_ability_index(
      ns_equipment_sub::equipment_sub_enum::index in_equipment_sub_index) const {
    return is_exist_type1(in_equipment_sub_index) ? get_type1(in_equipment_sub_index)
                                                  : ns_ability::ability_enum::index::NONE;
  }
  ns_equipment_sub::equipment_sub_enum::index get_equipment_sub_index(
      ns_ability::ability_enum::index in_ability_index) const {
    return is_exist_type2(in_ability_index) ? get_type2(in_ability_index)
                                            : ns_equipment_sub::equipment_sub_enum::index::NONE;
  }

 protected:
  void init() override { converter_abstract::init(); }

 private:
  // The class is final, so this virtual call reaches the init above, and the table is set up
  // before instance() first returns.
  converter_ability_equipment_sub_mgr() { init(); }
};
