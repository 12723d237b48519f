// ns_dungeon::dungeon_enum: the four dungeons. GATE comes before FLAME, and every per-dungeon table
// is indexed in this order.
#pragma once

namespace ns_dungeon {

class dungeon_enum {
 public:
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
