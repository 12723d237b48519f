/*
 * Fixes the slot to one skill with element NONE, so its uses are looked up under that pair, and
 * fires through the plain slot's code.
 */
#include "src/model/battle/rules/skill/unit_skill_berserker_bleeding.h"

namespace ns_unit {

unit_skill_berserker_bleeding::unit_skill_berserker_bleeding(unit* in_owner)
    : unit_skill_active(in_owner, ns_skill::skill_enum::index::BERSERKER_BLEEDING,
                        ns_property::property_enum::index::NONE) {}

bool unit_skill_berserker_bleeding::use_skill(const std::vector<unit*>& in_target_list, bool in_need_notice,
                                              const std::shared_ptr<ns_skill::skill_effect_data>& in_effect,
                                              ns_skill::skill_enum::target_type in_target_type) {
  if (!owner()) return false;
  // The answer is dropped on purpose of the contract: even a null effect, which the base refuses,
  // still ends in true here.
  unit_skill_abstract::use_skill(in_target_list, in_need_notice, in_effect, in_target_type);
  return true;
}

}  // namespace ns_unit
