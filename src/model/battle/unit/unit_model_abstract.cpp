/*
 * Keeps the owning unit, which derived models read through get_unit().
 */
#include "src/model/battle/unit/unit_model_abstract.h"

#include "src/model/battle/unit/unit.h"

namespace ns_unit {

unit_model_abstract::unit_model_abstract(unit* in_unit) : unit_(in_unit) {}

}  // namespace ns_unit
