/*
 * Clears a dead unit's battle leftovers on entry and then hides it.
 */
#include "src/model/battle/unit/state/state_dead.h"

#include "src/model/battle/unit/unit.h"

namespace ns_unit {

void state_dead::on_enter(unit& in_unit) {
  unit_data* data = in_unit.data();
  // Without data nothing below runs, so the unit is not hidden either.
  if (!data) return;
  data->reset_hurt_dps_items();
  in_unit.reset_buff();
  in_unit.reset_cooltime();
  in_unit.reset_model();
  in_unit.ani_idle(false, true);
  in_unit.hide(false);
}

}  // namespace ns_unit
