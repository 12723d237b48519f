// ns_team::util_pos_dungeon_flame: the flame dungeon's line (see util_pos_dungeon_line): an enemy
// made without a start x stands with its left edge 5 beyond the rightmost right edge of the other
// enemies, dead ones included (the boss ELIA 10), at depth 0. Owned by the enemy's query object.
#pragma once

#include "src/model/battle/objects/team/util_pos_dungeon_line.h"

namespace ns_team {

class util_pos_dungeon_flame : public util_pos_dungeon_line {
 public:
  static constexpr const char* TAG = "ns_team.util_pos_dungeon_flame";

 private:
  bool is_find_dead_unit() const override { return true; }
  float gap(const ns_unit::unit& in_unit) const override;
  bool is_use_depth() const override { return false; }
};

}  // namespace ns_team
