// ns_dungeon::dungeon_enum: the four dungeons, their keys, rewards and entry requirements, and the
// refusals of their rules. GATE comes before FLAME, and every per-dungeon table is indexed in this
// order.
#pragma once

#include "src/framework/core/enum_table.h"
#include "src/model/battle/unit/monster_enum.h"
#include "src/model/player/goods_enum.h"

namespace ns_dungeon {

class dungeon_enum {
 public:
  // The dwarf king's share of a run's reward on top of the normal dwarfs'.
  static constexpr float DUNGEON_DWARF_BOSS_REWARD_BUFF = 0.2f;
  // The dwarf king's base chance among the dwarfs made.
  static constexpr float DUNGEON_DWARF_BOSS_PROB = 0.2f;
  // The flame dungeon's last monster.
  static constexpr ns_unit::monster::monster_enum::index DUNGEON_FLAME_BOSS_INDEX =
      ns_unit::monster::monster_enum::index::ELIA;

  using goods_type = ns_goods::goods_enum::goods_type;
  // What a run pays (the gate dungeon pays nothing: -1).
  static constexpr goods_type REWARD_INDEX_DWARF = goods_type::EQUIPMENT_STONE;
  static constexpr int REWARD_INDEX_GATE = -1;
  static constexpr goods_type REWARD_INDEX_FLAME = goods_type::HERO_STONE;
  // The key a run (and each swept run) costs.
  static constexpr goods_type KEY_INDEX_DWARF = goods_type::KEY_DUNGEON_DWARF;
  static constexpr goods_type KEY_INDEX_GATE = goods_type::KEY_DUNGEON_GATE;
  static constexpr goods_type KEY_INDEX_FLAME = goods_type::KEY_DUNGEON_FLAME;
  static constexpr goods_type KEY_INDEX_VORUN = goods_type::KEY_DUNGEON_VORUN;
  // The dwarf dungeon opens with the quest "clear stage 1-10" (quest index 30).
  static constexpr int QUEST_INDEX_DWARF = 30;
  // The main stage point the other dungeons open at (difficulty level, chapter). The gate's
  // chapter is out of reach on purpose.
  static constexpr int NEED_LV_GATE = 1;
  static constexpr int NEED_LV_FLAME = 1;
  static constexpr int NEED_LV_VORUN = 1;
  static constexpr int NEED_CHAPTER_GATE = 9999;
  static constexpr int NEED_CHAPTER_FLAME = 2;
  static constexpr int NEED_CHAPTER_VORUN = 5;

  enum class index : int {
    NONE = -1,
    DWARF = 0,
    GATE = 1,
    FLAME = 2,
    VORUN = 3,
    END = 4,
  };

  // Why an entry, a result or a sweep was refused (each has its notice).
  enum class error : int {
    STRANGE = 0,
    LV_NOT_SELECT = 1,
    LV_NOT_ENABLE = 2,
    STAGE_NOT_CLEAR = 3,
    REWARD_BEST_EMPTY = 4,
  };
};

inline constexpr enum_table dungeon_index_names({
    TW_ENUM_ROW(dungeon_enum::index, NONE),
    TW_ENUM_ROW(dungeon_enum::index, DWARF),
    TW_ENUM_ROW(dungeon_enum::index, GATE),
    TW_ENUM_ROW(dungeon_enum::index, FLAME),
    TW_ENUM_ROW(dungeon_enum::index, VORUN),
    TW_ENUM_ROW(dungeon_enum::index, END),
});

inline constexpr enum_table dungeon_error_names({
    TW_ENUM_ROW(dungeon_enum::error, STRANGE),
    TW_ENUM_ROW(dungeon_enum::error, LV_NOT_SELECT),
    TW_ENUM_ROW(dungeon_enum::error, LV_NOT_ENABLE),
    TW_ENUM_ROW(dungeon_enum::error, STAGE_NOT_CLEAR),
    TW_ENUM_ROW(dungeon_enum::error, REWARD_BEST_EMPTY),
});

}  // namespace ns_dungeon
