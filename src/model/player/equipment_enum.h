// ns_equipment::equipment_enum: the kinds, sub kinds and grades of equipment, the armour kinds,
// the blacksmith's fixed numbers and the indices of named weapons and armours.
#pragma once

namespace ns_equipment {

class equipment_enum {
 public:
  enum class type : int { NONE = -1, WEAPON = 0, ACCESSORY = 1, ARMOR = 2, END = 3 };
  enum class sub_type : int { NONE = -1, SWORD = 0, AX = 1, END = 2 };
  enum class armor_type : int { NONE = -1, NORMAL = 0, CROWDFUND = 1, END = 2 };
  enum class grade : int { NONE = -1, E = 0, D = 1, C = 2, B = 3, A = 4, S = 5, END = 6 };

  // Cards that compose one copy of the next item.
  static constexpr int COMPOSE_NEED_COUNT = 5;
  // Star stones a property change costs.
  static constexpr int PROPERTY_CHANGE_COST = 100;
  // Levels between two awakenings.
  static constexpr int AWAKENING_NEED_LV = 50;

  static constexpr int WEAPON_B_STAR_3 = 17;
  static constexpr int WEAPON_B_STAR_4 = 18;
  static constexpr int WEAPON_B_STAR_5 = 19;
  static constexpr int WEAPON_A_STAR_1 = 20;
  static constexpr int WEAPON_A_STAR_2 = 21;
  static constexpr int WEAPON_A_STAR_3 = 22;
  static constexpr int WEAPON_A_STAR_4 = 23;
  static constexpr int WEAPON_A_STAR_5 = 24;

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
  static constexpr int INDEX_ARMOR_HIGH_CLASS_KNIGHT = 78;
  static constexpr int INDEX_ARMOR_DWARF = 79;
  static constexpr int INDEX_ARMOR_SKULL_AX = 80;
  static constexpr int INDEX_ARMOR_PUMPKIN = 81;
  static constexpr int INDEX_ARMOR_BLACKBALL = 82;
  static constexpr int INDEX_ARMOR_SANTA_SLIME = 83;
  static constexpr int INDEX_ARMOR_LUCKY_BAG = 84;
  static constexpr int INDEX_ARMOR_DARK_SLIME = 85;
};

constexpr const char* nrbf_enum_name(equipment_enum::type) { return "ns_equipment.equipment_enum+type"; }

}  // namespace ns_equipment
