// lang_mgr: the string table of the current language, loaded from "lang/lang_kr" (Korean) or
// "lang/lang_eng" (every other language). A missing key reads as "". Texts carry numbered
// placeholders "{0}", "{1}" ... that callers fill by plain replacement (fill_placeholder).
// One process-wide instance, main thread only.
#pragma once

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>

#include "src/services/game/lang_enum.h"

class lang_mgr {
 public:
  static constexpr const char* TAG = "lang_mgr";

  // One row of a language file: key i, text s.
  struct data_json {
    std::string i;
    std::string s;
  };

  static lang_mgr& instance();

  // Loads the current language's file. False when skipped (already initialised and not forced)
  // or when the file is missing or holds no row; the texts loaded before then stay in force.
  bool init(bool in_is_force);
  std::string get_filename() const;
  std::string get_text(std::string_view in_index) const;
  // The name of a language in the language picker.
  std::string str_lang(lang_enum::lang_type in_lang_type) const;

  // Every occurrence of "{in_index}" in in_text replaced by in_value as plain text; other braces
  // are ordinary characters, and the value is never read as a pattern.
  static std::string fill_placeholder(std::string in_text, int in_index, std::string_view in_value);
  // "{0}", "{1}" ... replaced by the values of those positions in one pass over in_text: a value
  // that itself holds "{1}" (a player's nickname) stays as it is. A mark without a value stays.
  static std::string fill_placeholders(std::string_view in_text, std::initializer_list<std::string_view> in_values);

  // The language in force: the settings' language.
  lang_enum::lang_type lang_type() const;

  // Tests only: forget the loaded texts and the first-init mark.
  void reset_for_test();

 private:
  lang_mgr() = default;

  std::optional<std::unordered_map<std::string, std::string>> items_;
  bool did_init_ = false;
};

// A language row from its JSON (a missing key reads as "") and back.
void from_json(const nlohmann::json& in_json, lang_mgr::data_json& out_data);
void to_json(nlohmann::json& out_json, const lang_mgr::data_json& in_data);
