/*
 * Repeats an attack without a target whenever the attack cooldown is over, and leaves for the
 * basic state when the attack returns false.
 */
#include "src/model/battle/unit/state/state_attack_make.h"

#include "src/model/battle/unit/unit.h"

namespace ns_unit {

void state_attack_make::on_execute(unit& in_unit, float in_elapsed) {
  const owner_ref self(&in_unit);
  in_unit.update_cooltime(in_elapsed, ns_cooltime::cooltime_enum::type::NONE);
  if (!is_current(self) || !in_unit.is_attack_cooltime_ok()) return;
  // The cooldown restarts before the attack is tried, so a failed attempt has restarted it too.
  in_unit.add_attack_cooltime();
  if (!in_unit.attack(nullptr, true)) in_unit.set_basic_state();
}

void state_attack_make::on_exit(unit& in_unit) {
  in_unit.attack_target_reset();
  if (unit_data* data = in_unit.data()) data->set_is_attack_force(false);
}

}  // namespace ns_unit
