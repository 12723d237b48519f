// ns_pick_key::pick_key_enum: the gacha keys a player can hold.
#pragma once

namespace ns_pick_key {

class pick_key_enum {
 public:
  enum class index : int {
    NONE = -1,
    SOLDIER_STAR_5 = 0,
    TROPHY_STAR_5 = 1,
    SOLDIER_STAR_4 = 2,
    SOLDIER = 3,
    EQUIPMENT_WEAPON = 4,
    EQUIPMENT_ACC = 5,
    TROPHY = 6,
    END = 7,
  };
};

constexpr const char* nrbf_enum_name(pick_key_enum::index) { return "ns_pick_key.pick_key_enum+index"; }

}  // namespace ns_pick_key
