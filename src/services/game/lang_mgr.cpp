/*
 * Reads the rows of one language file into a map and answers text lookups from it. The settings'
 * language picks the file at the moment init runs, so a language change shows only after a forced
 * init. The placeholder helpers are static and work on any text, loaded or not.
 */
#include "src/services/game/lang_mgr.h"

#include "src/services/game/game_event_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "src/framework/core/json_helper.h"
#include "src/framework/core/json_row.h"

TW_JSON_ROW(lang_mgr::data_json, i, s)

lang_mgr& lang_mgr::instance() {
  static lang_mgr instance_;
  return instance_;
}

bool lang_mgr::init(bool in_is_force) {
  if (!in_is_force && did_init_) return false;
  // Marked whatever the outcome: a failed first load is retried only when forced.
  did_init_ = true;

  const auto rows = json_helper::instance().from_file<data_json>(get_filename());
  // Leaving before items_ is touched is what keeps the earlier texts in force after a failed load.
  if (!rows || rows->empty()) return false;

  // Built apart from items_, so keys found only in the previous language's file do not linger.
  std::unordered_map<std::string, std::string> items;
  for (const auto& row : *rows) {
    if (row) items.insert_or_assign(row->i, row->s);  // a repeated key keeps its last text
  }
  items_ = std::move(items);

  // Raised after the swap, so a listener that calls get_text reads the new language.
  game_event_mgr::instance().dispatch_lang_loadedd();
  return true;
}

lang_enum::lang_type lang_mgr::lang_type() const { return game_info_mgr::instance().lang_type(); }

std::string lang_mgr::get_filename() const {
  return lang_type() == lang_enum::lang_type::KR ? "lang/lang_kr" : "lang/lang_eng";
}

std::string lang_mgr::get_text(std::string_view in_index) const {
  // items_ stays unset until a load succeeds; until then every key reads as "".
  if (in_index.empty() || !items_) return "";
  auto it = items_->find(std::string(in_index));
  return it == items_->end() ? "" : it->second;
}

std::string lang_mgr::str_lang(lang_enum::lang_type in_lang_type) const {
  switch (in_lang_type) {
    case lang_enum::lang_type::KR:
      return "\xED\x95\x9C\xEA\xB5\xAD\xEC\x96\xB4";  // 한국어
    case lang_enum::lang_type::ENG:
      return "ENGLISH";
    default:
      return "";
  }
}

std::string lang_mgr::fill_placeholders(std::string_view in_text, std::initializer_list<std::string_view> in_values) {
  std::string out;
  out.reserve(in_text.size());
  std::size_t i = 0;
  while (i < in_text.size()) {
    if (in_text[i] == '{') {
      const std::size_t close = in_text.find('}', i + 1);
      std::size_t n = 0;
      // Accepts one to three digits: in "{12}" close - i is 3, while "{1234}" gives 5 and stays as
      // text. The bound also keeps n at 999 or below.
      bool digits = close != std::string_view::npos && close > i + 1 && close - i <= 4;
      for (std::size_t k = i + 1; digits && k < close; ++k) {
        if (in_text[k] < '0' || in_text[k] > '9') digits = false;
        else n = n * 10 + static_cast<std::size_t>(in_text[k] - '0');
      }
      if (digits && n < in_values.size()) {
        out.append(*(in_values.begin() + n));
        i = close + 1;
        continue;
      }
    }
    // Copies one character only, even when a mark was refused, so in "{{0}" the first brace is
    // kept and the inner mark is still filled.
    out += in_text[i++];
  }
  return out;
}

std::string lang_mgr::fill_placeholder(std::string in_text, int in_index, std::string_view in_value) {
  const std::string mark = "{" + std::to_string(in_index) + "}";
  std::string out;
  std::size_t from = 0;
  // The search runs over in_text and resumes behind the mark, never over out, so a value that
  // contains the mark itself cannot loop.
  for (std::size_t at = in_text.find(mark); at != std::string::npos; at = in_text.find(mark, from)) {
    out.append(in_text, from, at - from);
    out.append(in_value);
    from = at + mark.size();
  }
  out.append(in_text, from);
  return out;
}

void lang_mgr::reset_for_test() {
  // Dropping the mark too lets the next unforced init load again.
  items_.reset();
  did_init_ = false;
}
