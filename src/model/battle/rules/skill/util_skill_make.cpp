/*
 * Picks the class of a slot object in a fixed order: first by the skill itself, then by the
 * passive-like test, then by the row's use type and action, and last the plain slot. The first
 * match wins. Each call makes a new object, owned by the caller through the returned pointer.
 */
#include "src/model/battle/rules/skill/util_skill_make.h"

#include "src/model/battle/objects/skill/skill_data.h"
#include "src/model/battle/objects/skill/skill_mgr.h"
#include "src/model/battle/rules/skill/unit_skill_abstract.h"
#include "src/model/battle/rules/skill/unit_skill_active.h"
#include "src/model/battle/rules/skill/unit_skill_active_but_passive.h"
#include "src/model/battle/rules/skill/unit_skill_berserker_bleeding.h"
#include "src/model/battle/rules/skill/unit_skill_make_ghost.h"
#include "src/model/battle/rules/skill/unit_skill_revival_one.h"
#include "src/model/battle/rules/skill/unit_skill_revival_one_and_dead.h"
#include "src/model/battle/rules/skill/unit_skill_transform_boss.h"

namespace ns_unit {

util_skill_make& util_skill_make::instance() {
  static util_skill_make util;
  return util;
}

std::shared_ptr<unit_skill_abstract> util_skill_make::make_unit_skill(unit* in_unit,
                                                                      ns_skill::skill_enum::index in_skill_index,
                                                                      ns_property::property_enum::index in_property,
                                                                      bool in_is_delay) const {
  using skill = ns_skill::skill_enum::index;
  if (in_skill_index == skill::NONE || !in_unit) return nullptr;
  const ns_skill::skill_mgr& skills = ns_skill::skill_mgr::instance();
  const std::shared_ptr<ns_skill::skill_data> row = skills.get_data(in_skill_index);
  // The row is required even for the skills named in the switch, which do not read it here.
  if (!row) return nullptr;
  // These skills need their own classes, so they are settled before the general rules could claim
  // them. in_property is not handed to them.
  switch (in_skill_index) {
    case skill::REVIVAL_ONE: return std::make_shared<unit_skill_revival_one>(in_unit, skill::REVIVAL_ONE);
    case skill::MAKE_GHOST: return std::make_shared<unit_skill_make_ghost>(in_unit, in_is_delay);
    case skill::BERSERKER_BLEEDING: return std::make_shared<unit_skill_berserker_bleeding>(in_unit);
    case skill::REVIVAL_ONE_AND_DEAD: return std::make_shared<unit_skill_revival_one_and_dead>(in_unit);
    case skill::TRANSFORM_BOSS: return std::make_shared<unit_skill_transform_boss>(in_unit, in_is_delay);
    default: break;
  }
  // Tested before the active rule, because a skill that meets both must become the passive-like
  // kind.
  if (skills.is_active_but_passive(in_skill_index)) {
    return std::make_shared<unit_skill_active_but_passive>(in_unit, in_skill_index, in_property);
  }
  // Both conditions are needed: an active skill whose action needs no targets falls through to the
  // plain slot, and util_skill then gives it an empty target list.
  if (row->use_type() == ns_skill::skill_enum::use_type::ACTIVE && skills.is_target_need(row->action_type())) {
    return std::make_shared<unit_skill_active>(in_unit, in_skill_index, in_property);
  }
  return std::make_shared<unit_skill_abstract>(in_unit, in_skill_index, in_property);
}

}  // namespace ns_unit
