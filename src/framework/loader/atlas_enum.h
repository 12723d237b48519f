// ns_atlas::atlas_enum: the eleven sprite atlases of the game.
#pragma once

#include <cstddef>

namespace ns_atlas {

// The real atlases run without gaps from 0 to 10, so END, 11, is also their count.
class atlas_enum {
 public:
  enum class type : int {
    NONE = -1,
    COMMON = 0,
    INGAME = 1,
    EQUIPMENT1_PIC = 2,
    TROPHY_PIC = 3,
    COLLECTION_PIC = 4,
    SOLDIER_PIC = 5,
    SOLDIER_ICON = 6,
    MONSTER_PIC = 7,
    SKILL_PIC = 8,
    DUNGEON_PIC = 9,
    ARMOR_ICON = 10,
    END = 11,
  };
};

// The number itself is the hash; NONE, -1, wraps to the largest size_t.
struct atlas_type_hash {
  std::size_t operator()(atlas_enum::type in_type) const noexcept { return static_cast<std::size_t>(in_type); }
};

}  // namespace ns_atlas
