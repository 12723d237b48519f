// ns_equipment_sub::equipment_sub_factory: makes a unit's add-on from its row: loads
// "prefab/equipment_sub/{0}" at once, instantiates it under the unit's object, arms its component
// (an attack item for kind ATTACK) with the seven values [row, unit, ratio, range, range circle,
// target type, damage add ratio], names it "equipment_sub_" and the add-on's name, and hands it to
// the list. Owned by the unit's equipment_sub_list.
#pragma once

#include <memory>
#include <string>

#include "src/model/battle/objects/equipment_sub/equipment_sub_attack.h"
#include "src/model/battle/objects/equipment_sub/equipment_sub_data.h"
#include "src/model/battle/objects/equipment_sub/equipment_sub_item.h"
#include "src/framework/core/factory_abstract.h"

namespace ns_equipment_sub {

class equipment_sub_factory : public ns_factory::factory_abstract<equipment_sub_item*> {
 public:
  static constexpr const char* TAG = "ns_equipment_sub.equipment_sub_factory";
  static constexpr const char* PATH_FORMAT = "prefab/equipment_sub/{0}";
  static constexpr int PARAM_COUNT = 7;
  using target_type = ns_skill::skill_enum::target_type;

  using factory_abstract::factory_abstract;

  // Refused for a null row, a missing unit, a row of kind NONE or without a file name; otherwise
  // the loader's answer. The ability record holds no range, so range and range circle are 0.
  bool make(const std::shared_ptr<equipment_sub_data>& in_data, ns_unit::unit* in_unit, float in_ratio,
            target_type in_target_type, float in_damage_add_ratio);
  void onLoadComplete(const std::string& in_path, const template_ptr& in_item, const obj_list& in_obj_list) override;

  // Arms an item by its row's kind; true when it came back.
  static bool init_item(equipment_sub_item* in_item, const std::shared_ptr<equipment_sub_data>& in_data, float in_ratio,
                        float in_range, float in_range_circle, target_type in_target_type, ns_unit::unit* in_unit,
                        float in_damage_add_ratio);
  static equipment_sub_attack* init_item_attack(equipment_sub_attack* in_item,
                                                const std::shared_ptr<equipment_sub_data>& in_data, float in_ratio,
                                                float in_range, float in_range_circle, target_type in_target_type,
                                                ns_unit::unit* in_unit, float in_damage_add_ratio);
  static equipment_sub_item* init_item_normal(equipment_sub_item* in_item,
                                              const std::shared_ptr<equipment_sub_data>& in_data, float in_ratio,
                                              float in_range, float in_range_circle, target_type in_target_type,
                                              ns_unit::unit* in_unit);
  static std::string get_obj_name(equipment_sub_enum::index in_index);
};

}  // namespace ns_equipment_sub
