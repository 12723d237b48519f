// ns_raid::raid_enum: the raid's constants: the raids, the purpose of a raid state request, the
// causes of a refused start and the two season reward tables. Each enum has its table beside it.
#pragma once

#include "src/framework/core/enum_table.h"

namespace ns_raid {

struct raid_enum {
  enum class index : int { NONE = -1, NIGHT_CAT = 0, END = 1 };
  // What a raid state request is for ("type" on the wire).
  enum class ENABLE_SEND_TYPE : int { REFRESH = 0, BATTLE_START = 1 };
  enum class ERROR : int { MAINTENANCE = 0, VERSION = 1, FIND_ENEMY = 2, ENEMY_INFO = 3, NOT_START = 4, MONSTER_DEAD = 5 };
  enum class REWARD_TYPE : int { SUCC = 0, FAIL = 1 };
};

inline constexpr enum_table raid_index_names({
    TW_ENUM_ROW(raid_enum::index, NONE),
    TW_ENUM_ROW(raid_enum::index, NIGHT_CAT),
    TW_ENUM_ROW(raid_enum::index, END),
});

inline constexpr enum_table raid_enable_send_type_names({
    TW_ENUM_ROW(raid_enum::ENABLE_SEND_TYPE, REFRESH),
    TW_ENUM_ROW(raid_enum::ENABLE_SEND_TYPE, BATTLE_START),
});

inline constexpr enum_table raid_error_names({
    TW_ENUM_ROW(raid_enum::ERROR, MAINTENANCE),
    TW_ENUM_ROW(raid_enum::ERROR, VERSION),
    TW_ENUM_ROW(raid_enum::ERROR, FIND_ENEMY),
    TW_ENUM_ROW(raid_enum::ERROR, ENEMY_INFO),
    TW_ENUM_ROW(raid_enum::ERROR, NOT_START),
    TW_ENUM_ROW(raid_enum::ERROR, MONSTER_DEAD),
});

inline constexpr enum_table raid_reward_type_names({
    TW_ENUM_ROW(raid_enum::REWARD_TYPE, SUCC),
    TW_ENUM_ROW(raid_enum::REWARD_TYPE, FAIL),
});

}  // namespace ns_raid
