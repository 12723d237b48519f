/*
 * Runs a unit's fight against its current target, update by update. Each update steps the
 * cooldowns, asks whether an attack may start, looks the target up again by its id, and then
 * attacks, waits or leaves for the basic state. Calls into the unit can end this state, so
 * owner_ref and is_current guard the work that follows them.
 */
#include "src/model/battle/unit/state/state_attack.h"

#include "src/model/battle/unit/unit.h"
#include "src/model/battle/unit/util_unit.h"
#include "src/services/game/game_event_mgr.h"

namespace ns_unit {

void state_attack::on_enter(unit& in_unit) {
  const owner_ref self(&in_unit);
  in_unit.ani_idle(false, true);
  game_event_mgr::instance().dispatch_unit_attack();
  if (!is_current(self)) return;
  if (in_unit.did_move_real()) in_unit.check_use_skill_auto();
}

void state_attack::on_execute(unit& in_unit, float in_elapsed) {
  const owner_ref self(&in_unit);
  in_unit.update_cooltime(in_elapsed, ns_cooltime::cooltime_enum::type::NONE);
  if (!is_current(self)) return;
  unit_data* data = in_unit.data();
  if (!data) return;
  if (!is_attack_enable(in_unit, data->is_attack_force())) return;
  unit* target = util_unit::instance().get_target_unit_using_target_id(&in_unit);
  if (is_target_enable(in_unit, target)) {
    if (!data->is_attack_force() && !in_unit.is_attack_cooltime_ok()) return;
    // While an attack animation still plays, the attack under way is handed the target first; the
    // state and the data pointer are checked afresh afterwards, because that call may have changed
    // either.
    if (in_unit.is_attack_ani_ing()) {
      in_unit.attack_during_attack_ing(target);
      data = in_unit.data();
      if (!is_current(self) || !data) return;
    }
    data->set_is_attack_force(false);
    in_unit.add_attack_cooltime();
    in_unit.attack(target, true);
    return;
  }
  // With no valid target, a playing attack animation is left to finish before the target id is
  // cleared to -1.
  if (in_unit.is_attack_ani_ing()) return;
  data->set_target_id(-1);
  in_unit.set_basic_state();
}

void state_attack::on_exit(unit& in_unit) {
  in_unit.attack_state_end();
  if (unit_data* data = in_unit.data()) data->set_is_attack_force(false);
}

bool state_attack::is_target_enable(const unit& in_unit, const unit* in_target) {
  if (!in_target || in_target == &in_unit) return false;
  return in_target->is_hurt_enable();
}

bool state_attack::is_attack_enable(const unit& in_unit, bool in_is_attack_force) {
  if (in_is_attack_force) return true;
  // A running cooldown blocks only during the attack animation; after it, on_execute still reaches
  // its target check and can give up a lost target before the cooldown ends.
  if (!in_unit.is_attack_cooltime_ok() && in_unit.is_attack_ani_ing()) return false;
  if (in_unit.is_skill_ani_ing()) return false;
  return !in_unit.is_hurt_ani_ing();
}

}  // namespace ns_unit
