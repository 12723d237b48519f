// ns_equipment::equipment_enum: the kinds and grades of equipment, and the armours' indices.
#pragma once

namespace ns_equipment {

class equipment_enum {
 public:
  enum class type : int { NONE = -1, WEAPON = 0, ACCESSORY = 1, ARMOR = 2, END = 3 };
  enum class grade : int { NONE = -1, E = 0, D = 1, C = 2, B = 3, A = 4, S = 5, END = 6 };

  // Armours whose look changes the hero's hit particle and sounds.
  static constexpr int INDEX_ARMOR_BEAR = 60;
  static constexpr int INDEX_ARMOR_FEATHER = 61;
  static constexpr int INDEX_ARMOR_SLIME = 62;
  static constexpr int INDEX_ARMOR_KNIGHT = 63;
  static constexpr int INDEX_ARMOR_STONE_VORUN = 64;
  static constexpr int INDEX_ARMOR_PAPU = 65;
  static constexpr int INDEX_ARMOR_DRUID = 66;
  static constexpr int INDEX_ARMOR_MOLOCH = 67;
  static constexpr int INDEX_ARMOR_DEKOO = 68;
  static constexpr int INDEX_ARMOR_CAT = 69;
  static constexpr int INDEX_ARMOR_MUSHROOM = 70;
};

}  // namespace ns_equipment
