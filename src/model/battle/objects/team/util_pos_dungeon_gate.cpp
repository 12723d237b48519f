/*
 * Supplies the gate line's gap: 3.0 for a unit that unit_mgr counts as a boss, otherwise 1.5.
 */
#include "src/model/battle/objects/team/util_pos_dungeon_gate.h"

#include "src/model/battle/unit/unit_mgr.h"

namespace ns_team {

float util_pos_dungeon_gate::gap(const ns_unit::unit& in_unit) const {
  return ns_unit::unit_mgr::instance().is_boss(&in_unit) ? 3.0f : 1.5f;
}

}  // namespace ns_team
