#include "src/model/battle/unit/state/state_idle_cooltime.h"

#include <cmath>

#include "src/model/battle/objects/battle_mgr.h"
#include "src/model/battle/objects/team/team_abstract.h"
#include "src/model/battle/objects/team/util_team_abstract.h"
#include "src/model/battle/rules/attack/unit_attack_abstract.h"
#include "src/model/battle/unit/unit.h"
#include "src/model/battle/unit/unit_data.h"

namespace ns_unit {

void state_idle_cooltime::on_enter(unit& in_unit) { in_unit.ani_idle(true, true); }

void state_idle_cooltime::on_execute(unit& in_unit, float in_elapsed) {
  const owner_ref self(&in_unit);
  in_unit.update_cooltime(in_elapsed, ns_cooltime::cooltime_enum::type::NONE);
  if (!is_current(self)) return;
  strike_back(in_unit);
}

unit* state_idle_cooltime::find_engaged_opponent(const unit& in_unit) {
  const ns_team::util_team_abstract* opponents =
      battle_mgr::instance().get_opponent_util_team(in_unit.team_for_find_target());
  const ns_team::team_abstract* side = opponents ? opponents->team() : nullptr;
  if (!side) return nullptr;
  unit* nearest = nullptr;
  float best = 0.0f;
  // Run for every idle unit in every frame: the opponents are read in place, and the cheap
  // test of whom each one aims at comes first.
  const int my_id = in_unit.id();
  for (int id : side->unit_ids()) {
    unit* other = side->get_unit(id);
    if (!other || other == &in_unit || other->target_id() != my_id ||
        other->current_state_type() != unit_enum::state_type::ATTACK || !other->is_hurt_enable()) {
      continue;
    }
    const float gap = std::fabs(other->x() - in_unit.x());
    if (!nearest || gap < best) {
      nearest = other;
      best = gap;
    }
  }
  return nearest;
}

bool state_idle_cooltime::strike_back(unit& in_unit) {
  // Only while the battle steps cooldowns (not in a scene change), between attack intervals.
  const unit_data* record = in_unit.data();
  unit_attack_abstract* attack = in_unit.unit_attack();
  if (!record || !record->need_update_cooltime() || !attack || attack->makes_units() ||
      in_unit.is_dead() || in_unit.is_ani_ing() || !in_unit.is_attack_cooltime_ok()) {
    return false;
  }
  unit* target = find_engaged_opponent(in_unit);
  if (!target) return false;
  in_unit.set_attack_target(target);
  return in_unit.set_state_attack();
}

}  // namespace ns_unit
