// ns_badge::badge_enum: the badges a player can earn, each once.
#pragma once

namespace ns_badge {

class badge_enum {
 public:
  enum class index : int {
    NONE = -1,
    CROWDFUND = 0,
    CLEAR_LV_1 = 1,
    CLEAR_LV_12 = 2,
    VORUN_SLIME = 3,
    DUNGEON_DWARF_PLAY = 4,
    VORUN_MOLOCH = 5,
    VORUN_NIGHT_CAT = 6,
    PVP_BASIC_WIN = 7,
    END = 8,
  };
};

}  // namespace ns_badge
