/*
 * Computes an item's abilities by growing each default entry to the level and then adding the
 * awakening bonus to its ratio.
 */
#include "src/features/equipment/util_ability.h"

#include "src/model/battle/rules/ability/ability_mgr.h"

namespace ns_equipment {

float util_ability::get_awakening_equip_inc(equipment_enum::grade in_grade) {
  switch (in_grade) {
    case equipment_enum::grade::E: return 0.10f;
    case equipment_enum::grade::D: return 0.15f;
    case equipment_enum::grade::C: return 0.20f;
    case equipment_enum::grade::B: return 0.25f;
    case equipment_enum::grade::A: return 0.35f;
    case equipment_enum::grade::S: return 0.50f;
    default: return 0.0f;
  }
}

std::shared_ptr<util_ability::ability_list> util_ability::make_ability_list(
    const equipment_data::ability_list* in_default_list, equipment_enum::grade in_grade, int in_lv, int in_awakening,
    bool in_is_equip_ability) const {
  if (!in_default_list || in_default_list->empty()) return nullptr;
  // The grade matters for equip abilities only; have abilities use one increment for all grades.
  const float inc = in_is_equip_ability ? get_awakening_equip_inc(in_grade) : AWAKENING_HAVE_INC;
  auto out = std::make_shared<ability_list>();
  for (const auto& entry : *in_default_list) {
    if (!entry) continue;
    std::shared_ptr<ns_ability::ability_stat_data> made =
        ns_ability::ability_mgr::instance().calc_stat(entry.get(), in_lv, true, false);
    if (!made) continue;
    // The bonus is added to the ratio, not multiplied into it: a grade C equip ability with ratio
    // 0.30 at awakening 2 becomes 0.30 + 0.20 x 2 = 0.70.
    if (in_awakening >= 1) made->set_ratio(made->ratio() + inc * static_cast<float>(in_awakening));
    out->push_back(std::move(made));
  }
  return out;
}

}  // namespace ns_equipment
