/*
 * Walks a unit toward a target and hands it to the attack state when no further step is made.
 * Entry asks for a target; each update looks the target's id up among the opponents, picks anew if
 * that unit is gone, and otherwise takes one step. The did_move_real flag set here is read by
 * state_attack on entry, where it decides whether an automatic skill is tried.
 */
#include "src/model/battle/unit/state/state_move.h"

#include "src/services/app/scene/scene_mgr.h"
#include "src/model/battle/objects/battle_mgr.h"
#include "src/model/battle/objects/team/util_team_abstract.h"
#include "src/model/battle/unit/hero/hero_mgr.h"
#include "src/model/battle/unit/unit.h"
#include "src/model/battle/unit/util_unit.h"

namespace ns_unit {

namespace {

ns_team::util_team_abstract* opponents_of(const unit& in_unit) {
  return battle_mgr::instance().get_opponent_util_team(in_unit.team_for_find_target());
}

}  // namespace

void state_move::on_enter(unit& in_unit) {
  if (!set_target(in_unit)) return;
  in_unit.set_did_move_real(false);
  in_unit.ani_walk();
}

void state_move::on_execute(unit& in_unit, float in_elapsed) {
  const owner_ref self(&in_unit);
  in_unit.update_cooltime(in_elapsed, ns_cooltime::cooltime_enum::type::NONE);
  if (!is_current(self)) return;
  // The cooldowns have already advanced by now; only the step is held back while an animation or a
  // teleport is under way.
  if (in_unit.is_ani_ing() || in_unit.is_teleport_ing()) return;
  const ns_team::util_team_abstract* opponents = opponents_of(in_unit);
  if (!opponents) return;
  unit* target = opponents->get_unit_using_id(in_unit.target_id());
  if (!target) {
    // The stale id has to go first, because set_target returns early for an id of 0 or more and
    // would keep the missing unit as target.
    in_unit.reset_target();
    set_target(in_unit);
    return;
  }
  if (move(in_unit, target, in_elapsed)) {
    in_unit.set_did_move_real(true);
  } else {
    // move also returns false without a positive speed, so a unit of a kind that never steps goes
    // to the attack state at whatever distance it stands.
    in_unit.set_state_attack();
  }
}

void state_move::on_exit(unit& in_unit) { util_unit::instance().stop_teleport(&in_unit); }

bool state_move::set_target(unit& in_unit) {
  if (in_unit.target_id() >= 0) return true;
  const ns_team::util_team_abstract* opponents = opponents_of(in_unit);
  if (!opponents) return false;
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  unit* found = scenes && scenes->is_current_scene_pvp()
                    ? opponents->get_unit_using_type(unit_enum::unit_type::HERO, -1, false, false)
                    : opponents->get_unit_using_type(unit_enum::unit_type::MONSTER, -1, false, true);
  return in_unit.set_attack_target(found);
}

bool state_move::move(unit& in_unit, unit* in_target, float in_elapsed) const {
  if (!util_move_) return false;
  const float v = get_move_vel(in_unit);
  // Written as a negation so that a NaN speed is refused along with zero and negative ones.
  if (!(v > 0.0f)) return false;
  return util_move_->move(&in_unit, in_target, v, in_elapsed, in_unit.range());
}

float state_move::get_move_vel(const unit& in_unit) {
  const unit_enum::unit_type kind = in_unit.unit_type();
  if (kind != unit_enum::unit_type::HERO && kind != unit_enum::unit_type::SOLDIER) return 0.0f;
  return hero::hero_mgr::instance().get_move_vel(in_unit.team());
}

}  // namespace ns_unit
