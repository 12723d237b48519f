// The opening parameters of the dungeon popups, one struct per popup kind (popup::with /
// params_of): dungeon_mgr opens the popups by index with them, the views read them. Plain values.
#pragma once

#include <string>

#include "src/framework/core/enum_table.h"
#include "src/framework/core/enums.h"
#include "src/framework/core/infinity_number.h"
#include "src/features/dungeon/dungeon_enum.h"

namespace ns_dungeon {

namespace select {

// The tabs of the select popup.
enum class tab_type : int { DUNGEON = 0, PVP = 1, RAID = 2 };

inline constexpr enum_table tab_type_names({
    TW_ENUM_ROW(tab_type, DUNGEON),
    TW_ENUM_ROW(tab_type, PVP),
    TW_ENUM_ROW(tab_type, RAID),
});

// DUNGEON_SELECT: the tab it opens on.
struct select_params {
  tab_type tab = tab_type::DUNGEON;
};

}  // namespace select

// DUNGEON_OVERVIEW_DWARF, _GATE, _FLAME and _VORUN: the dungeon shown (each overview knows its
// own; the value is there for a view shared between them).
struct overview_params {
  dungeon_enum::index dungeon = dungeon_enum::index::NONE;
};

// DUNGEON_ENTER: the dungeon and the level the player is about to enter.
struct enter_params {
  dungeon_enum::index dungeon = dungeon_enum::index::NONE;
  int lv = -1;
};

// DUNGEON_RESULT_DWARF, _FLAME, _GATE and _VORUN: the finished run. The dwarf result reads the
// normal and boss kills, the flame and gate results the total, the vorun result neither; the
// vorun result has no amount either (its reward follows from the level).
struct result_params {
  dungeon_enum::index dungeon = dungeon_enum::index::NONE;
  int lv = -1;
  int normal_kill_count = 0;
  int boss_kill_count = 0;
  int total_kill_count = 0;
  lib_infinity_number::infinity_number reward;
  bool is_clear = false;
};

// DUNGEON_SWEEP_DWARF, _FLAME and _GATE: the reward of the sweep just made (not a running total).
struct sweep_params {
  dungeon_enum::index dungeon = dungeon_enum::index::NONE;
  lib_infinity_number::infinity_number reward;
};

// DUNGEON_INFO_VORUN: the vorun level described.
struct info_vorun_params {
  int lv = -1;
};

// DUNGEON_EXIT_CONFIRM: the question asked when the back key reaches a dungeon run. The yes
// callback is required; the no callback may be empty.
struct exit_confirm_params {
  std::string title;
  std::string desc;
  std::string yes_text;
  logic::enums::callback on_yes;
  logic::enums::callback on_no;
};

// What both dungeon message popups carry: the texts, the OK and cancel callbacks with the lists
// handed to them, and whether the back key closes the popup.
struct common_message {
  std::string title;
  std::string desc;
  logic::enums::callback_with_obj on_ok;
  logic::enums::obj_list ok_obj;
  logic::enums::callback_with_obj on_cancel;
  logic::enums::obj_list cancel_obj;
  bool is_hide_using_back_btn = true;
};

// DUNGEON_COMMON_POPUP: a message with one button (no cancel callback: OK is reported however the
// popup closes) or two (yes and no; closed otherwise it reports nothing). The close button shows
// on a two-button popup only when use_close_btn is set.
struct common_params : common_message {
  bool use_close_btn = false;
};

// DUNGEON_COMMON_CONFIRM_POPUP: a message with one confirm button whose text the opener may set
// (empty: the template's); closed otherwise it reports cancel.
struct common_confirm_params : common_message {
  std::string confirm_text;
};

}  // namespace ns_dungeon
