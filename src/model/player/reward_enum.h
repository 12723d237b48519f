// ns_reward::reward_enum: what a reward or cost is (its type decides the owner that holds it).
#pragma once

#include <cstdint>

namespace ns_reward {

class reward_enum {
 public:
  enum class type : std::int32_t {
    NONE = -1,
    GOODS = 0,
    EQUIPMENT = 1,
    PICK_AD = 2,
    SOLDIER = 3,
    AWAKENING_ABILITY = 5,
    COLLECTION = 6,
    TROPHY = 7,
    PICK_KEY = 8,
    EXP = 9,
    BADGE = 10,
    BUFF_BLESS = 11,
    END = 12,
  };
  enum class take_type : std::int32_t { NONE = -1, GOODS = 0, RESERVE = 1, SOLDIER = 2, TROPHY = 3, END = 4 };
  enum class take_info_type : std::int32_t {
    NONE = -1,
    STAGE = 0,
    GUILD_BATTLE = 1,
    DUNGEON = 2,
    PVP_BASIC = 3,
    AD = 4,
    EQUIPMENT_DISASSEMBLE = 5,
    CARD_DISASSEMBLE = 6,
    OBJ_MAKE = 7,
    END = 8,
  };
};

}  // namespace ns_reward
