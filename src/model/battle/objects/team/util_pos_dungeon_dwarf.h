// ns_team::util_pos_dungeon_dwarf: the dwarf dungeon's line (see util_pos_dungeon_line): a dwarf
// made without a start x overlaps the rightmost living enemy by 0.5, each one deeper than the
// last. Owned by the enemy's query object.
#pragma once

#include "src/model/battle/objects/team/util_pos_dungeon_line.h"

namespace ns_team {

class util_pos_dungeon_dwarf : public util_pos_dungeon_line {
 public:
  static constexpr const char* TAG = "ns_team.util_pos_dungeon_dwarf";

 private:
  bool is_find_dead_unit() const override { return false; }
  float gap(const ns_unit::unit& in_unit) const override;
  bool is_use_depth() const override { return true; }
};

}  // namespace ns_team
