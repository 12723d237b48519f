// lang_enum: the languages and the text keys. A key constant holds exactly its own name ("LV"
// holds "LV"); the language files map keys to texts. Keys that only table rows name (unit names,
// descriptions ...) need no constant here.
#pragma once

// Fixes the language numbers and key strings that lookups in lang_mgr depend on. Each key is a
// plain string that can go straight to get_text, which answers "" when the loaded file lacks it,
// so a value misspelt here shows up as an empty label and not as a build error. sort_mgr and
// stat_name spell the same keys as literals, so renaming a key means changing them and the
// language files as well.
class lang_enum {
 public:
  // END is one past the last language. str_lang names only KR and ENG and answers "" for the
  // others.
  enum class lang_type : int { NONE = -1, KR = 0, ENG = 1, ZH_CN = 2, ZH_TW = 3, JP = 4, END = 5 };

  static constexpr const char* ATK = "ATK";
  static constexpr const char* HP = "HP";
  static constexpr const char* ATK_SPEED = "ATK_SPEED";
  static constexpr const char* MOVE_SPEED = "MOVE_SPEED";
  static constexpr const char* CRITICAL_RATIO = "CRITICAL_RATIO";
  static constexpr const char* CRITICAL_PROB = "CRITICAL_PROB";
  static constexpr const char* DODGE = "DODGE";
  // The key stat_name uses for the HIT stat; the other stat keys carry no such prefix.
  static constexpr const char* STAT_HIT = "STAT_HIT";
  static constexpr const char* MP = "MP";
  static constexpr const char* RESISTANCE_POISON = "RESISTANCE_POISON";
  static constexpr const char* DPS = "DPS";
  static constexpr const char* SORT_PARTY = "SORT_PARTY";
  static constexpr const char* SORT_DPS = "SORT_DPS";
  static constexpr const char* SORT_LV = "SORT_LV";
  static constexpr const char* SORT_TYPE = "SORT_TYPE";
  static constexpr const char* GRADE = "GRADE";
  static constexpr const char* STAR = "STAR";
  static constexpr const char* AWAKENING = "AWAKENING";
  static constexpr const char* PROPERTY = "PROPERTY";
  static constexpr const char* HAVE = "HAVE";
  static constexpr const char* CARD = "CARD";
  static constexpr const char* OVERVIEW = "OVERVIEW";
  // sort_mgr labels its ATTACK order with this key, while STAT_ATK gets the stat name under "ATK".
  static constexpr const char* PROPERTY_ATK2 = "PROPERTY_ATK2";
  static constexpr const char* PROPERTY_DEF2 = "PROPERTY_DEF2";
  static constexpr const char* STORY_DUNGEON = "STORY_DUNGEON";
  static constexpr const char* NAME_SUB_1 = "NAME_SUB_1";
  static constexpr const char* NAME_SUB_2 = "NAME_SUB_2";
  static constexpr const char* NAME_SUB_3 = "NAME_SUB_3";
  static constexpr const char* NAME_SUB_4 = "NAME_SUB_4";
  static constexpr const char* NAME_SUB_5 = "NAME_SUB_5";
  static constexpr const char* NAME_SUB_6 = "NAME_SUB_6";
  static constexpr const char* NAME_SUB_7 = "NAME_SUB_7";
  static constexpr const char* NAME_SUB_8 = "NAME_SUB_8";
  static constexpr const char* TOUCH = "TOUCH";
  static constexpr const char* CLICK = "CLICK";
};
