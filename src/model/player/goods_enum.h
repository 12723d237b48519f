// ns_goods::goods_enum: the goods types (0..20; 14..18 are valid counters without a name), what a
// store does below zero, and the caps that granting features apply.
#pragma once

#include <cstdint>

namespace ns_goods {

class goods_enum {
 public:
  enum class goods_type : std::int32_t {
    NONE = -1,
    GOLD = 0,
    STAR_STONE = 1,
    CASH = 2,
    EQUIPMENT_STONE = 3,
    HERO_STONE = 4,
    SKILL_STONE = 5,
    BERSERKER_STONE = 6,
    STAT_POINT = 7,
    KEY_DUNGEON_DWARF = 8,
    KEY_DUNGEON_FLAME = 9,
    KEY_DUNGEON_GATE = 10,
    KEY_PVP_BASIC = 11,
    MILEAGE = 12,
    KEY_DUNGEON_VORUN = 13,
    KEY_RAID = 19,
    SANTA_SLIME2 = 20,
    END = 21,
  };

  enum class sub_type : std::int32_t { FAIL_BELOW_0 = 0, ENABLE_BELOW_0 = 1, SET_0_BELOW_0 = 2 };

  static constexpr std::int32_t KEY_DUNGEON_VORUN_MAX_COUNT = 5;
  static constexpr std::int32_t KEY_RAID_MAX_COUNT = 10;
  static constexpr std::int64_t SANTA_SLIME2_MAX_COUNT = 56;
};

constexpr const char* nrbf_enum_name(goods_enum::goods_type) { return "ns_goods.goods_enum+goods_type"; }

}  // namespace ns_goods
