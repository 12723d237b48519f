// ns_save_data::save_data_enum: the save kinds (one local file and one blob entry each), the
// purposes of a server download, and the fixed orders every save walk follows.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace ns_save_data {

class save_data_enum {
 public:
  enum class type : std::int32_t {
    NONE = -1,
    GAME = 0,
    USER = 1,
    TUTORIAL = 2,
    EQUIPMENT = 3,
    EQUIPMENT_EQUIP = 4,
    HERO = 5,
    HERO_LEVELUP = 6,
    HERO_GROWTH = 7,
    TROPHY = 8,
    MISSION = 9,
    MISSION_DAILY = 10,
    RECORD = 11,
    SOLDIER = 12,
    PARTY = 13,
    GROW_PASS = 14,
    STAGE = 15,
    SKILL_HERO = 16,
    SKILL_EQUIP = 17,
    PICK_KEY = 18,
    COLLECTION = 19,
    PARTY_SAVE = 20,
    AWAKENING_ABILITY = 21,
    CHAT_BLOCK = 22,
    STORY = 23,
    QUEST = 24,
    BERSERKER = 25,
    BERSERKER_EQUIP = 26,
    PICK = 27,
    DUNGEON_DWARF = 28,
    DUNGEON_FLAME = 29,
    DUNGEON_GATE = 30,
    AD = 31,
    BADGE = 32,
    BADGE_EQUIP = 33,
    DUNGEON_VORUN = 34,
    SHOP = 35,
    END = 36,
  };

  enum class load_type : std::int32_t { NORMAL = 0, SAVE = 1, SAVE_AUTO = 2 };

  static constexpr int COUNT = 36;
  static constexpr int ENEMY_COUNT = 16;

  // The order of save_all, load_all, reset_all and the blob: the table order, except that
  // GROW_PASS comes right after DUNGEON_GATE.
  static const std::array<type, COUNT>& registry_order();
  // The kinds that also exist as a loaded opponent's copy, in registry order.
  static const std::array<type, ENEMY_COUNT>& enemy_order();
  // Position in registry_order, -1 for NONE, END and unknown values.
  static int registry_position(type in_type);
  static bool has_enemy_copy(type in_type);
  // The enum member's name ("DUNGEON_VORUN"); empty outside GAME..SHOP.
  static std::string name(type in_type);
};

// The binary form names the nested enum as its owner's member.
constexpr const char* nrbf_enum_name(save_data_enum::type) { return "ns_save_data.save_data_enum+type"; }

}  // namespace ns_save_data
