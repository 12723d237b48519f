// ns_dungeon::dungeon_enum: the four dungeons. GATE comes before FLAME, and every per-dungeon table
// is indexed in this order.
#pragma once

#include "src/model/battle/unit/monster_enum.h"

namespace ns_dungeon {

class dungeon_enum {
 public:
  // The dwarf king's base chance among the dwarfs made.
  static constexpr float DUNGEON_DWARF_BOSS_PROB = 0.2f;
  // The flame dungeon's last monster.
  static constexpr ns_unit::monster::monster_enum::index DUNGEON_FLAME_BOSS_INDEX =
      ns_unit::monster::monster_enum::index::ELIA;

  enum class index : int {
    NONE = -1,
    DWARF = 0,
    GATE = 1,
    FLAME = 2,
    VORUN = 3,
    END = 4,
  };
};

}  // namespace ns_dungeon
