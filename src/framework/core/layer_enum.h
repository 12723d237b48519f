// layer_enum: the 32 sorting layers of the screen, back to front: a layer with a higher index
// lies above one with a lower index. "Default" is the engine's built-in layer and the only name
// with a capital letter.
#pragma once

#include <array>

// Keeps each layer in three parallel forms: a name constant, a number in index, and a slot in
// NAMES. layer_mgr turns a number into a name by using it as a position in NAMES, and a name into
// a number by searching NAMES, so the order of the enum and the array must agree. Adding, moving
// or dropping a layer means changing the constants, the enum values, END and the array with its
// size together.
class layer_enum {
 public:
  static constexpr const char* BG = "bg";
  static constexpr const char* CLOUD_BTM = "cloud_btm";
  static constexpr const char* OBJ_BTM3 = "obj_btm3";
  static constexpr const char* CLOUD = "cloud";
  static constexpr const char* OBJ_BTM2 = "obj_btm2";
  static constexpr const char* EFFECT_BTM2 = "effect_btm2";
  static constexpr const char* OBJ_BTM = "obj_btm";
  static constexpr const char* FIELD = "field";
  static constexpr const char* UI_BTM = "ui_btm";
  static constexpr const char* OBJ_MID = "obj_mid";
  static constexpr const char* OBJ_MID2 = "obj_mid2";
  static constexpr const char* EFFECT_MID = "effect_mid";
  static constexpr const char* OBJ_RESERVE = "obj_reserve";
  static constexpr const char* BG_BUFFER = "bg_buffer";
  static constexpr const char* FIELD_FRONT = "field_front";
  static constexpr const char* OBJ_TOP = "obj_top";
  static constexpr const char* DEFAULT = "Default";
  static constexpr const char* UI_TOP = "ui_top";
  static constexpr const char* HUD = "hud";
  static constexpr const char* POPUP_SELECT = "popup_select";
  static constexpr const char* POPUP_BTM = "popup_btm";
  static constexpr const char* MENU = "menu";
  static constexpr const char* POPUP_FULL = "popup_full";
  static constexpr const char* POPUP = "popup";
  static constexpr const char* GOODS = "goods";
  static constexpr const char* TUTORIAL = "tutorial";
  static constexpr const char* TUTO_SKIP = "tuto_skip";
  static constexpr const char* BRIGHT = "bright";
  static constexpr const char* LOADING = "loading";
  static constexpr const char* POPUP_COMMON = "popup_common";
  static constexpr const char* NOTICE = "notice";
  static constexpr const char* SLEEP = "sleep";

  // The values serve as positions in NAMES: HUD is 18 and NAMES[18] is "hud". Nothing here checks
  // the two against each other at compile time, so a value changed in this list alone would make
  // get_layer_name return another layer's name.
  enum class index : int {
    // Equals the -1 that get_sorting_layer_index returns for an unknown name; get_layer_name
    // answers "" for it.
    NONE = -1,
    BG = 0,
    CLOUD_BTM = 1,
    OBJ_BTM3 = 2,
    CLOUD = 3,
    OBJ_BTM2 = 4,
    EFFECT_BTM2 = 5,
    OBJ_BTM = 6,
    FIELD = 7,
    UI_BTM = 8,
    OBJ_MID = 9,
    OBJ_MID2 = 10,
    EFFECT_MID = 11,
    OBJ_RESERVE = 12,
    BG_BUFFER = 13,
    FIELD_FRONT = 14,
    OBJ_TOP = 15,
    // Splits the order: 0 to 15 lie behind the built-in layer, 17 to 31 in front of it.
    DEFAULT = 16,
    UI_TOP = 17,
    HUD = 18,
    POPUP_SELECT = 19,
    POPUP_BTM = 20,
    MENU = 21,
    POPUP_FULL = 22,
    POPUP = 23,
    GOODS = 24,
    TUTORIAL = 25,
    TUTO_SKIP = 26,
    BRIGHT = 27,
    LOADING = 28,
    POPUP_COMMON = 29,
    NOTICE = 30,
    SLEEP = 31,
    // One past the last layer and equal to the size of NAMES, so it fails get_layer_name's range
    // check.
    END = 32,
  };

  // The names in index order, as the engine's sorting layers must be set up.
  static constexpr std::array<const char*, 32> NAMES = {
      BG,      CLOUD_BTM, OBJ_BTM3,  CLOUD,        OBJ_BTM2,    EFFECT_BTM2,  OBJ_BTM,     FIELD,
      UI_BTM,  OBJ_MID,   OBJ_MID2,  EFFECT_MID,   OBJ_RESERVE, BG_BUFFER,    FIELD_FRONT, OBJ_TOP,
      DEFAULT, UI_TOP,    HUD,       POPUP_SELECT, POPUP_BTM,   MENU,         POPUP_FULL,  POPUP,
      GOODS,   TUTORIAL,  TUTO_SKIP, BRIGHT,       LOADING,     POPUP_COMMON, NOTICE,      SLEEP,
  };
};
