/*
 * Compares the owner's present state type with this state's own; a gone owner gives false.
 */
#include "src/model/battle/unit/state/state_unit_abstract.h"

#include "src/model/battle/unit/unit.h"

namespace ns_unit {

bool state_unit_abstract::is_current(const owner_ref& in_owner) const {
  const unit* u = in_owner.get();
  return u && u->current_state_type() == type_;
}

}  // namespace ns_unit
