/*
 * Runs one use of a skill: on_enter remembers the slot and plays or fires the skill, on_execute
 * advances the cooldowns, and on_exit chooses the next cooldown from did_use_skill.
 */
#include "src/model/battle/unit/state/state_use_skill.h"

#include "src/model/battle/objects/effect/effect_mgr.h"
#include "src/model/battle/unit/unit.h"
#include "src/model/battle/unit/unit_mgr.h"
#include "src/services/game/game_event_mgr.h"

namespace ns_unit {

namespace {

using cooltime_type = ns_cooltime::cooltime_enum::type;

}  // namespace

void state_use_skill::on_enter(unit& in_unit) {
  const owner_ref self(&in_unit);
  skill_slot_ = in_unit.select_skill_slot();
  in_unit.set_did_use_skill(false);
  in_unit.add_cooltime(cooltime_type::SKILL_ANI_END_FORCE, SKILL_ANI_END_FORCE_TIME, false, true, false, false, true);
  game_event_mgr::instance().dispatch_unit_attack();
  // Listeners may have moved the unit to another state or destroyed it; going on would act for a
  // state that is over.
  if (!is_current(self)) return;
  ns_effect::effect_mgr::instance().show_skill_symbol(&in_unit);
  if (!is_current(self)) return;
  if (in_unit.unit_type() == unit_enum::unit_type::HERO) {
    game_event_mgr::instance().dispatch_hero_skill_use(in_unit.team());
  }
  if (in_unit.ani_skill()) {
    if (in_unit.is_ingame_ui_enable()) {
      unit_mgr::instance().dispatch_skill_use(in_unit.team(), in_unit.unit_type(), in_unit.index(), skill_slot_);
    }
    // The state stays on: the animation's skill frame fires through unit::onSkill.
    return;
  }
  in_unit.use_skill(skill_slot_);
  if (!is_current(self)) return;
  in_unit.set_basic_state();
}

void state_use_skill::on_execute(unit& in_unit, float in_elapsed) {
  in_unit.update_cooltime(in_elapsed, cooltime_type::NONE);
}

void state_use_skill::on_exit(unit& in_unit) {
  // The state's own copy is used, since the unit's selected slot is cleared before the skill is
  // reset.
  const int slot = skill_slot_;
  if (in_unit.did_use_skill()) {
    in_unit.add_skill_cooltime(slot, -1.0f);
  } else {
    in_unit.add_skill_waiting_cooltime(slot, SKILL_RETRY_TIME);
  }
  in_unit.set_select_skill_slot(-1);
  in_unit.reset_unit_skill(slot);
  in_unit.remove_cooltime(cooltime_type::SKILL_ANI_END_FORCE);
}

}  // namespace ns_unit
