/*
 * Runs the summoning slot first and kills the owner only if that slot accepted, so a refused
 * summon costs nothing. The death is handed to the timer and comes DEAD_DELAY_FRAME frames later.
 */
#include "src/model/battle/rules/skill/unit_skill_transform.h"

#include "src/model/battle/unit/unit.h"
#include "src/services/game/timer.h"

namespace ns_unit {

bool unit_skill_transform::use_skill(const std::vector<unit*>& in_target_list, bool in_need_notice,
                                     const std::shared_ptr<ns_skill::skill_effect_data>& in_effect,
                                     ns_skill::skill_enum::target_type in_target_type) {
  unit* u = owner();
  if (!u || !unit_skill_make_obj_) return false;
  if (!unit_skill_make_obj_->use_skill(in_target_list, in_need_notice, in_effect, in_target_type)) return false;
  ns_timer::timer* timer = ns_timer::timer::instance();
  // The callback asks this handle for the unit when it fires and does nothing if it gets null,
  // instead of keeping the bare pointer over the delay.
  const engine::ref<unit> target(u);
  const auto die = [target](const obj_list&) {
    if (unit* dying = target.get()) dying->dead(true, false, false, unit_enum::dead_reason::NORMAL);
  };
  // Without a timer nothing could fire the callback later, so the owner dies at once.
  if (!timer) {
    die(nullptr);
    return true;
  }
  timer->start(ns_timer::timer_enum::type::DEAD_DELAY, DEAD_DELAY_FRAME, die, nullptr, false);
  return true;
}

void unit_skill_transform::dispose() {
  if (unit_skill_make_obj_) unit_skill_make_obj_->dispose();
  // Once the slot is released, use_skill answers false, so a disposed skill can no longer kill its
  // owner.
  unit_skill_make_obj_.reset();
  unit_skill_abstract::dispose();
}

}  // namespace ns_unit
