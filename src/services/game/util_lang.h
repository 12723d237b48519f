// util_lang: language helpers: the Korean particle that follows a name or a number, the word for
// a tap on this platform, and names shortened for lists. Stateless; one shared instance.
#pragma once

#include <string>
#include <string_view>

class util_lang {
 public:
  static constexpr const char* TAG = "util_lang";

  static util_lang& instance();

  // A particle has one form after a vowel (type 1) and another after a consonant (type 0); the
  // four pairs are the texts of "NAME_SUB_1" to "NAME_SUB_8".
  std::string str_name_sub_type1(int in_type) const;
  std::string str_name_sub_type2(int in_type) const;
  std::string str_name_sub_type3(int in_type) const;
  std::string str_name_sub_type4(int in_type) const;
  // The particle type after a number, by how its last digit is read aloud.
  int get_name_sub_type_using_num(int in_num) const;
  std::string str_click() const;
  // The name cut to in_max_len characters (UTF-16 units) followed by "..", when it is longer.
  std::string str_name_brief(std::string_view in_name, int in_max_len) const;

 private:
  util_lang() = default;
};
