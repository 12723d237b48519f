// ns_pick::pick_enum: the gacha kinds (the pick table lists them in this order) and the count
// types of a draw, each enum with its {value, name} table.
#pragma once

#include "src/framework/core/enum_table.h"

namespace ns_pick {

class pick_enum {
 public:
  enum class index : int {
    NONE = -1,
    SOLDIER = 0,
    EQUIPMENT_WEAPON = 1,
    EQUIPMENT_ACC = 2,
    TROPHY = 3,
    SOLDIER_STAR_5 = 4,
    TROPHY_STAR_5 = 5,
    SOLDIER_STAR_4 = 6,
    SOLDIER_FREE = 7,
    EQUIPMENT_WEAPON_FREE = 8,
    EQUIPMENT_ACC_FREE = 9,
    TROPHY_FREE = 10,
    END = 11,
  };
  static constexpr auto INDEX_NAMES = make_enum_table<index>({
      TW_ENUM_ROW(index, SOLDIER),
      TW_ENUM_ROW(index, EQUIPMENT_WEAPON),
      TW_ENUM_ROW(index, EQUIPMENT_ACC),
      TW_ENUM_ROW(index, TROPHY),
      TW_ENUM_ROW(index, SOLDIER_STAR_5),
      TW_ENUM_ROW(index, TROPHY_STAR_5),
      TW_ENUM_ROW(index, SOLDIER_STAR_4),
      TW_ENUM_ROW(index, SOLDIER_FREE),
      TW_ENUM_ROW(index, EQUIPMENT_WEAPON_FREE),
      TW_ENUM_ROW(index, EQUIPMENT_ACC_FREE),
      TW_ENUM_ROW(index, TROPHY_FREE),
  });

  // How a draw is paid and how many items it yields (1, 11, 55, 110; FREE spends held keys).
  enum class count_type : int {
    NONE = -1,
    COUNT_1 = 0,
    COUNT_10 = 1,
    COUNT_50 = 2,
    COUNT_100 = 3,
    FREE = 4,
    END = 5,
  };
  static constexpr auto COUNT_TYPE_NAMES = make_enum_table<count_type>({
      TW_ENUM_ROW(count_type, COUNT_1),
      TW_ENUM_ROW(count_type, COUNT_10),
      TW_ENUM_ROW(count_type, COUNT_50),
      TW_ENUM_ROW(count_type, COUNT_100),
      TW_ENUM_ROW(count_type, FREE),
  });
};

}  // namespace ns_pick
