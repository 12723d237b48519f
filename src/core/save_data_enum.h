// ns_save_data::save_data_enum: the save kinds, one local file each, uploaded together as the
// server blob. Registered, saved and uploaded in enum order except that GROW_PASS comes right
// after DUNGEON_GATE. Core needs the kinds (GAME is saved from here), so they live in core.
#pragma once

namespace ns_save_data {

class save_data_enum {
 public:
  enum class type : int {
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
};

}  // namespace ns_save_data
