// ns_shop::shop_enum: the shop rows the code knows by index (a row's index is its position in
// the shop table; no index names positions 0 to 3) and the rows' categories, each enum with its
// {value, name} table.
#pragma once

#include "src/framework/core/enum_table.h"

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
  static constexpr auto INDEX_NAMES = make_enum_table<index>({
      TW_ENUM_ROW(index, MILEAGE_STARSTONE),
      TW_ENUM_ROW(index, KEY_DUNGEON_DWARF),
      TW_ENUM_ROW(index, KEY_DUNGEON_FLAME),
      TW_ENUM_ROW(index, KEY_PVP_BASIC),
      TW_ENUM_ROW(index, MILEAGE_ARMOR_DWARF),
      TW_ENUM_ROW(index, ARMOR_HIGH_CLASS_KNIGHT),
      TW_ENUM_ROW(index, KEY_DUNGEON_VORUN),
      TW_ENUM_ROW(index, PUMPKIN_STARSTONE),
      TW_ENUM_ROW(index, PUMPKIN_ARMOR),
      TW_ENUM_ROW(index, PUMPKIN_BUFF_GOLDY),
      TW_ENUM_ROW(index, BLACKBALL_STARSTONE),
      TW_ENUM_ROW(index, BLACKBALL_ARMOR),
      TW_ENUM_ROW(index, BLACKBALL_BUFF_GOLDY),
      TW_ENUM_ROW(index, MILEAGE_ARMOR_PUMPKIN),
      TW_ENUM_ROW(index, SANTA_SLIME_STARSTONE),
      TW_ENUM_ROW(index, SANTA_SLIME_ARMOR),
      TW_ENUM_ROW(index, SANTA_SLIME_BUFF_GOLDY),
      TW_ENUM_ROW(index, MILEAGE_ARMOR_BLACKBALL),
      TW_ENUM_ROW(index, LUCKY_BAG_STARSTONE),
      TW_ENUM_ROW(index, LUCKY_BAG_ARMOR),
      TW_ENUM_ROW(index, LUCKY_BAG_BUFF_GOLDY),
      TW_ENUM_ROW(index, MILEAGE_ARMOR_SANTA),
      TW_ENUM_ROW(index, DARK_SLIME_STARSTONE),
      TW_ENUM_ROW(index, DARK_SLIME_ARMOR),
      TW_ENUM_ROW(index, DARK_SLIME_BUFF_GOLDY),
      TW_ENUM_ROW(index, MILEAGE_ARMOR_LUCKY_BAG),
      TW_ENUM_ROW(index, KEY_RAID),
      TW_ENUM_ROW(index, SANTA_SLIME2_STARSTONE),
      TW_ENUM_ROW(index, SANTA_SLIME2_BUFF_GOLDY),
  });

  // What a row sells; the mileage tab lists the MILEAGE rows. No category has the value 0.
  enum class category : int {
    NONE = -1,
    STAR_STONE = 1,
    GOLD = 2,
    MILEAGE = 3,
    KEY = 4,
    ARMOR = 5,
    EVENT = 6,
    END = 7,
  };
  static constexpr auto CATEGORY_NAMES = make_enum_table<category>({
      TW_ENUM_ROW(category, STAR_STONE),
      TW_ENUM_ROW(category, GOLD),
      TW_ENUM_ROW(category, MILEAGE),
      TW_ENUM_ROW(category, KEY),
      TW_ENUM_ROW(category, ARMOR),
      TW_ENUM_ROW(category, EVENT),
  });
};

// The binary form names the nested enum as its owner's member.
constexpr const char* nrbf_enum_name(shop_enum::index) { return "ns_shop.shop_enum+index"; }

}  // namespace ns_shop
