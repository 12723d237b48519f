/*
 * Binds a slot to its owner, skill and element; of these, only the owner is let go by dispose.
 */
#include "src/battle/rules/skill/unit_skill_abstract.h"

#include "src/battle/unit/unit.h"

namespace ns_unit {

unit_skill_abstract::unit_skill_abstract(unit* in_owner, ns_skill::skill_enum::index in_skill_index,
                                         ns_property::property_enum::index in_property)
    : owner_(in_owner), skill_index_(in_skill_index), property_(in_property) {}

}  // namespace ns_unit
