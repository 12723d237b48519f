/*
 * Picks localised texts through lang_mgr and shortens names. The particle helpers take a type that
 * get_name_sub_type_using_num can supply for a number; 1 selects the even-numbered text of a pair
 * and every other value the odd one.
 */
#include "src/services/game/util_lang.h"

#include "src/framework/core/enums.h"
#include "src/services/game/lang_enum.h"
#include "src/services/game/lang_mgr.h"
#include "src/framework/core/utf16_text.h"

util_lang& util_lang::instance() {
  static util_lang instance_;
  return instance_;
}

std::string util_lang::str_name_sub_type1(int in_type) const {
  return lang_mgr::instance().get_text(in_type == 1 ? lang_enum::NAME_SUB_2 : lang_enum::NAME_SUB_1);
}

std::string util_lang::str_name_sub_type2(int in_type) const {
  return lang_mgr::instance().get_text(in_type == 1 ? lang_enum::NAME_SUB_4 : lang_enum::NAME_SUB_3);
}

std::string util_lang::str_name_sub_type3(int in_type) const {
  return lang_mgr::instance().get_text(in_type == 1 ? lang_enum::NAME_SUB_6 : lang_enum::NAME_SUB_5);
}

std::string util_lang::str_name_sub_type4(int in_type) const {
  return lang_mgr::instance().get_text(in_type == 1 ? lang_enum::NAME_SUB_8 : lang_enum::NAME_SUB_7);
}

// Only the last digit counts: 12 leaves 2 and gives 1, 10 leaves 0 and gives 0, and -12 leaves -2
// and gives 0.
int util_lang::get_name_sub_type_using_num(int in_num) const {
  // Read aloud in Korean, 2, 4, 5 and 9 end in a vowel; a negative remainder never matches.
  switch (in_num % 10) {
    case 2:
    case 4:
    case 5:
    case 9:
      return 1;
    default:
      return 0;
  }
}

std::string util_lang::str_click() const {
  return lang_mgr::instance().get_text(logic::enums::is_mobile() ? lang_enum::TOUCH : lang_enum::CLICK);
}

std::string util_lang::str_name_brief(std::string_view in_name, int in_max_len) const {
  if (in_name.empty()) return "";
  // A name of exactly the limit stays whole; with a limit of 5, an 8-unit name becomes 5 units
  // plus the two dots.
  if (utf16_text::length(in_name) <= in_max_len) return std::string(in_name);
  return utf16_text::left(in_name, in_max_len) + "..";
}
