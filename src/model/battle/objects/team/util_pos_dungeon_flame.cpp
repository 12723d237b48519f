/*
 * Supplies the flame line's gap, wider for one boss.
 */
#include "src/model/battle/objects/team/util_pos_dungeon_flame.h"

#include "src/model/battle/unit/monster_enum.h"
#include "src/model/battle/unit/unit.h"

namespace ns_team {

float util_pos_dungeon_flame::gap(const ns_unit::unit& in_unit) const {
  // The type is tested along with the index because index() is a plain number: a unit of another
  // type with ELIA's number gets 5.
  const bool is_elia = in_unit.unit_type() == ns_unit::unit_enum::unit_type::MONSTER &&
                       in_unit.index() == static_cast<int>(ns_unit::monster::monster_enum::index::ELIA);
  return is_elia ? 10.0f : 5.0f;
}

}  // namespace ns_team
