// ns_equipment::util_ability: an item's abilities at a level and awakening: each default ability
// grown to the level (counting from level 1), then raised by the awakening increment per
// awakening: by grade for equip abilities (E 0.10, D 0.15, C 0.20, B 0.25, A 0.35, S 0.50), 0.01
// for have abilities. Stateless, owned by equipment_mgr.
#pragma once

#include <memory>
#include <vector>

#include "src/model/battle/rules/ability/ability_stat_data.h"
#include "src/features/equipment/equipment_data.h"

namespace ns_equipment {

class util_ability {
 public:
  static constexpr const char* TAG = "ns_equipment.util_ability";
  static constexpr float AWAKENING_HAVE_INC = 0.01f;
  using ability_list = std::vector<std::shared_ptr<ns_ability::ability_stat_data>>;

  // The list in the default list's order; null for a null or empty list. An entry that gives no
  // value at the level (a level below 1) is left out.
  std::shared_ptr<ability_list> make_ability_list(const equipment_data::ability_list* in_default_list,
                                                  equipment_enum::grade in_grade, int in_lv, int in_awakening,
                                                  bool in_is_equip_ability) const;
  // The equip abilities' increment per awakening; 0 outside E..S.
  static float get_awakening_equip_inc(equipment_enum::grade in_grade);
};

}  // namespace ns_equipment
