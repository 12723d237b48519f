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

// The binary form names the nested enum as its owner's member.
constexpr const char* nrbf_enum_name(badge_enum::index) { return "ns_badge.badge_enum+index"; }

}  // namespace ns_badge
