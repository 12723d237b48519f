// ns_shop::shop_enum: the shop rows the code knows by index (a row's index is its position in
// the shop table; no index names positions 0 to 3).
#pragma once

namespace ns_shop {

class shop_enum {
 public:
  enum class index : int {
    NONE = -1,
    MILEAGE_STARSTONE = 4,
    KEY_DUNGEON_DWARF = 5,
    KEY_DUNGEON_FLAME = 6,
    KEY_PVP_BASIC = 7,
    MILEAGE_ARMOR_DWARF = 8,
    ARMOR_HIGH_CLASS_KNIGHT = 9,
    KEY_DUNGEON_VORUN = 10,
    PUMPKIN_STARSTONE = 11,
    PUMPKIN_ARMOR = 12,
    PUMPKIN_BUFF_GOLDY = 13,
    BLACKBALL_STARSTONE = 14,
    BLACKBALL_ARMOR = 15,
    BLACKBALL_BUFF_GOLDY = 16,
    MILEAGE_ARMOR_PUMPKIN = 17,
    SANTA_SLIME_STARSTONE = 18,
    SANTA_SLIME_ARMOR = 19,
    SANTA_SLIME_BUFF_GOLDY = 20,
    MILEAGE_ARMOR_BLACKBALL = 21,
    LUCKY_BAG_STARSTONE = 22,
    LUCKY_BAG_ARMOR = 23,
    LUCKY_BAG_BUFF_GOLDY = 24,
    MILEAGE_ARMOR_SANTA = 25,
    DARK_SLIME_STARSTONE = 26,
    DARK_SLIME_ARMOR = 27,
    DARK_SLIME_BUFF_GOLDY = 28,
    MILEAGE_ARMOR_LUCKY_BAG = 29,
    KEY_RAID = 30,
    SANTA_SLIME2_STARSTONE = 31,
    SANTA_SLIME2_BUFF_GOLDY = 32,
    END = 33,
  };
};

// The binary form names the nested enum as its owner's member.
constexpr const char* nrbf_enum_name(shop_enum::index) { return "ns_shop.shop_enum+index"; }

}  // namespace ns_shop
