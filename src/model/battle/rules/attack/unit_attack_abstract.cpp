/*
 * Builds the attack object with its owner reference and an empty target list.
 */
#include "src/model/battle/rules/attack/unit_attack_abstract.h"

#include "src/model/battle/unit/unit.h"

namespace ns_unit {

unit_attack_abstract::unit_attack_abstract(unit* in_owner) : owner_(in_owner) { init(); }

}  // namespace ns_unit
