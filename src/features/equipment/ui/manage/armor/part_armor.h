// ns_equipment::manage::armor::part_armor: the armour page of the equipment popup.
// least form: the page shows no armour list, take or overview screens yet; it only takes its
// tab's refresh so the weapon and accessory pages and the goods bar switch as they should.
#pragma once

#include "src/app/widget/part_abstract.h"

namespace ns_equipment::manage::armor {

class part_armor : public part_abstract {
 public:
  static constexpr const char* TAG = "ns_equipment.manage.armor.part_armor";

  void init() override {}
  // True for [type, scene, set]; false for fewer.
  bool refresh(const obj_list& in_obj_list) override {
    if (!in_obj_list || in_obj_list->size() < 3) return false;
    did_refresh_ = true;
    return true;
  }
};

}  // namespace ns_equipment::manage::armor
