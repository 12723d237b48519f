/*
 * Supplies the dwarf line's negative gap: after a right edge at 4.0 the next left edge is at 3.5.
 */
#include "src/model/battle/objects/team/util_pos_dungeon_dwarf.h"

namespace ns_team {

float util_pos_dungeon_dwarf::gap(const ns_unit::unit& in_unit) const {
  (void)in_unit;
  return -0.5f;
}

}  // namespace ns_team
