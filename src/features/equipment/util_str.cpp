/*
 * Builds the texts shown for equipment: names, grades, types, levels and counts. Most words come
 * from lang_mgr by key, and the small helpers here join them, so the composed forms reuse the
 * single ones. Values with no text, such as an unknown grade or a negative level, give an empty
 * string instead of an error.
 */
#include "src/features/equipment/util_str.h"

#include <array>

#include "src/services/game/lang_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/features/equipment/equipment_mgr.h"

namespace ns_equipment {

namespace {

struct grade_row {
  const char* letter;
  const char* color;
};
// Looked up by the grade's numeric value, so the rows must stay in the order of the enum; a new
// grade needs its row at the matching place.
constexpr std::array<grade_row, 6> GRADES = {{
    {"E", "#FFFFFF"},
    {"D", "#FFCC00"},
    {"C", "#66FFFF"},
    {"B", "#9900FF"},
    {"A", "#33FF66"},
    {"S", "#FF0000"},
}};

// Null for a value outside the table, which callers must test before reading the row.
const grade_row* find_grade(equipment_enum::grade in_grade) {
  const int i = static_cast<int>(in_grade);
  return i >= 0 && i < static_cast<int>(GRADES.size()) ? &GRADES[static_cast<std::size_t>(i)] : nullptr;
}

std::string text(const char* in_key) { return lang_mgr::instance().get_text(in_key); }

// Joins two texts with one space: "D" and "Sword" give "D Sword".
std::string pair(const std::string& in_a, const std::string& in_b) {
  return lang_mgr::fill_placeholder(lang_mgr::fill_placeholder("{0} {1}", 0, in_a), 1, in_b);
}

}  // namespace

std::string util_str::str_name(int in_equipment_index) const {
  const std::shared_ptr<equipment_data> row = equipment_mgr::instance().get_data(in_equipment_index);
  return row ? row->name : std::string();
}

std::string util_str::str_grade(equipment_enum::grade in_grade, bool in_is_add_grade) const {
  const grade_row* row = find_grade(in_grade);
  if (!row) return {};
  // The bare letter, as opposed to the letter set into the localized grade text below.
  if (!in_is_add_grade) return row->letter;
  return lang_mgr::fill_placeholder(text("EQUIPMENT_GRADE"), 0, row->letter);
}

// The name "Sword" with the grade text T gives "Sword <T>"; a grade outside the table leaves the
// brackets empty.
std::string util_str::str_name_with_grade(const std::string& in_name, equipment_enum::grade in_grade) const {
  return lang_mgr::fill_placeholder(lang_mgr::fill_placeholder("{0} <{1}>", 0, in_name), 1, str_grade(in_grade, true));
}

std::string util_str::str_reinforcement_lv(int in_lv) const {
  if (in_lv < 0) return {};
  return lang_mgr::fill_placeholder(text("LV"), 0, std::to_string(in_lv));
}

std::string util_str::str_name_with_reinforcement_lv(const std::string& in_name, int in_lv,
                                                     bool in_is_add_lv0) const {
  // Level 0 is left off unless in_is_add_lv0 asks for it, so an item that was never reinforced
  // shows its plain name.
  if (in_lv > 0 || in_is_add_lv0) return pair(in_name, str_reinforcement_lv(in_lv));
  return in_name;
}

std::string util_str::str_equipment(equipment_enum::type in_type) const {
  switch (in_type) {
    case equipment_enum::type::WEAPON: return text("WEAPON");
    case equipment_enum::type::ACCESSORY: return text("ACCESSORY");
    case equipment_enum::type::ARMOR: return text("ARMOR");
    // Any other type falls back to the general word for equipment.
    default: return text("EQUIPMENT");
  }
}

std::string util_str::str_grade_type(equipment_enum::grade in_grade, equipment_enum::type in_type,
                                     bool in_is_add_grade) const {
  return pair(str_grade(in_grade, in_is_add_grade), str_equipment(in_type));
}

std::string util_str::str_count(std::int64_t in_count) const {
  // Zero is a valid count and is shown; only negative counts give an empty text.
  if (in_count < 0) return {};
  return lang_mgr::fill_placeholder(text("EQUIPMENT_COUNT"), 0, util_mgr::instance().str_num(in_count));
}

std::string util_str::str_armor_ability_crowdfund() const { return text("ARMOR_ABILITY_CROWDFUND"); }

std::string util_str::get_grade_color(equipment_enum::grade in_grade) const {
  const grade_row* row = find_grade(in_grade);
  return row ? row->color : "";
}

}  // namespace ns_equipment
