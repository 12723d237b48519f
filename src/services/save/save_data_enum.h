// ns_save_data::save_data_enum: the save kinds (one local file and one blob entry each), the
// purposes of a server download, and the fixed orders every save walk follows.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "src/framework/core/enum_table.h"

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

  // Every kind's name ("DUNGEON_VORUN"), GAME..SHOP; in lower case it names the kind's file.
  static constexpr auto TYPE_NAMES = make_enum_table<type>({
      TW_ENUM_ROW(type, GAME),
      TW_ENUM_ROW(type, USER),
      TW_ENUM_ROW(type, TUTORIAL),
      TW_ENUM_ROW(type, EQUIPMENT),
      TW_ENUM_ROW(type, EQUIPMENT_EQUIP),
      TW_ENUM_ROW(type, HERO),
      TW_ENUM_ROW(type, HERO_LEVELUP),
      TW_ENUM_ROW(type, HERO_GROWTH),
      TW_ENUM_ROW(type, TROPHY),
      TW_ENUM_ROW(type, MISSION),
      TW_ENUM_ROW(type, MISSION_DAILY),
      TW_ENUM_ROW(type, RECORD),
      TW_ENUM_ROW(type, SOLDIER),
      TW_ENUM_ROW(type, PARTY),
      TW_ENUM_ROW(type, GROW_PASS),
      TW_ENUM_ROW(type, STAGE),
      TW_ENUM_ROW(type, SKILL_HERO),
      TW_ENUM_ROW(type, SKILL_EQUIP),
      TW_ENUM_ROW(type, PICK_KEY),
      TW_ENUM_ROW(type, COLLECTION),
      TW_ENUM_ROW(type, PARTY_SAVE),
      TW_ENUM_ROW(type, AWAKENING_ABILITY),
      TW_ENUM_ROW(type, CHAT_BLOCK),
      TW_ENUM_ROW(type, STORY),
      TW_ENUM_ROW(type, QUEST),
      TW_ENUM_ROW(type, BERSERKER),
      TW_ENUM_ROW(type, BERSERKER_EQUIP),
      TW_ENUM_ROW(type, PICK),
      TW_ENUM_ROW(type, DUNGEON_DWARF),
      TW_ENUM_ROW(type, DUNGEON_FLAME),
      TW_ENUM_ROW(type, DUNGEON_GATE),
      TW_ENUM_ROW(type, AD),
      TW_ENUM_ROW(type, BADGE),
      TW_ENUM_ROW(type, BADGE_EQUIP),
      TW_ENUM_ROW(type, DUNGEON_VORUN),
      TW_ENUM_ROW(type, SHOP),
  });
  // The order of save_all, load_all, reset_all and the blob: the value order, except that
  // GROW_PASS comes right after DUNGEON_GATE.
  static constexpr std::array<type, COUNT> REGISTRY_ORDER = {
      type::GAME, type::USER, type::TUTORIAL, type::EQUIPMENT, type::EQUIPMENT_EQUIP, type::HERO,
      type::HERO_LEVELUP, type::HERO_GROWTH, type::TROPHY, type::MISSION, type::MISSION_DAILY, type::RECORD,
      type::SOLDIER, type::PARTY, type::STAGE, type::SKILL_HERO, type::SKILL_EQUIP, type::PICK_KEY,
      type::COLLECTION, type::PARTY_SAVE, type::AWAKENING_ABILITY, type::CHAT_BLOCK, type::STORY, type::QUEST,
      type::BERSERKER, type::BERSERKER_EQUIP, type::PICK, type::DUNGEON_DWARF, type::DUNGEON_FLAME,
      type::DUNGEON_GATE, type::GROW_PASS, type::AD, type::BADGE, type::BADGE_EQUIP, type::DUNGEON_VORUN,
      type::SHOP,
  };

  static const std::array<type, COUNT>& registry_order() { return REGISTRY_ORDER; }
  // The kinds that also exist as a loaded opponent's copy, in registry order.
  static const std::array<type, ENEMY_COUNT>& enemy_order();
  // Position in registry_order, -1 for NONE, END and unknown values.
  static int registry_position(type in_type);
  static bool has_enemy_copy(type in_type);
  // The enum member's name ("DUNGEON_VORUN"); empty outside GAME..SHOP.
  static std::string name(type in_type) { return std::string(TYPE_NAMES.name(in_type)); }
};

// The binary form names the nested enum as its owner's member.
constexpr const char* nrbf_enum_name(save_data_enum::type) { return "ns_save_data.save_data_enum+type"; }

}  // namespace ns_save_data
