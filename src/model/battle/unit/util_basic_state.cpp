/*
 * Picks a unit's resting state by asking first whether it can move, then whether it is a bomb, and
 * only then which side it is on, and hands the result to the unit itself.
 */
#include "src/model/battle/unit/util_basic_state.h"

#include "src/services/app/scene/scene_mgr.h"
#include "src/model/battle/objects/battle_mgr.h"
#include "src/model/battle/unit/unit.h"
#include "src/model/battle/unit/unit_mgr.h"

namespace ns_unit {

util_basic_state& util_basic_state::instance() {
  static util_basic_state util;
  return util;
}

bool util_basic_state::reset_basic_state(unit* in_unit, bool in_is_change_force) const {
  using state = unit_enum::state_type;
  using team = ns_team::team_enum::team_type;
  if (!in_unit) return false;
  const unit_mgr& units = unit_mgr::instance();
  state chosen = state::NONE;
  // Being unable to move outranks the rest: such a bomb idles on cooldown, and neither of these
  // two cases needs its team to be in the battle.
  if (!units.is_enable_move(in_unit)) {
    chosen = state::IDLE_COOLTIME;
  } else if (units.is_bomb_type(in_unit)) {
    chosen = state::MOVE;
  } else {
    if (!battle_mgr::instance().get_team(in_unit->team())) return false;
    switch (in_unit->team()) {
      case team::OTHER_TEAM:
        chosen = in_unit->unit_type() == unit_enum::unit_type::HERO ? state::MOVE : state::IDLE;
        break;
      case team::MY_TEAM:
        chosen = state::MOVE;
        break;
      default: {
        const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
        // Without a scene manager the scene counts as not PvP.
        chosen = scenes && scenes->is_current_scene_pvp() ? state::MOVE : state::IDLE_COOLTIME;
        break;
      }
    }
  }
  return in_unit->reset_basic_state(chosen, true, in_is_change_force);
}

}  // namespace ns_unit
