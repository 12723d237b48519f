/*
 * Builds stat texts by filling the numbered placeholders of short formats with language texts and
 * formatted numbers. The stat lines combine str_name, str_value and str_unit, so the number and
 * its unit follow the same percent test for a given index. Values that a text cannot show give an
 * empty string instead of a placeholder text.
 */
#include "src/model/battle/rules/stat/util_str.h"

#include <cmath>

#include "src/model/battle/rules/stat/stat_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/services/game/stat_name.h"
#include "src/framework/core/util_mgr.h"

namespace ns_unit {

namespace {

constexpr const char* COLOR_GAIN = "#3D3C38";
constexpr const char* COLOR_LOSS = "#FF0000";

std::string text(const char* in_key) { return lang_mgr::instance().get_text(in_key); }

// Fills slots 0 and 1; formats with more slots keep {2} and {3} for the caller to fill afterwards.
std::string fill_two(std::string in_format, std::string_view in_0, std::string_view in_1) {
  return lang_mgr::fill_placeholder(lang_mgr::fill_placeholder(std::move(in_format), 0, in_0), 1, in_1);
}

}  // namespace

std::string util_str::str_title_value(const char* in_key, float in_value) const {
  // Written as a negated comparison so that NaN, for which every comparison is false, also ends
  // here.
  if (!(in_value >= 0.0f)) return {};
  return fill_two("{0} {1}", text(in_key),
              // + 0 writes a rounded -0.4 as 0, not -0.
              util_mgr::str_float(static_cast<float>(util_mgr::round_half_even(in_value)) + 0.0f));
}

std::string util_str::str_attack(float in_value) const { return str_title_value("ATK", in_value); }
std::string util_str::str_defense(float in_value) const { return str_title_value("DEF", in_value); }
std::string util_str::str_hp(float in_value) const { return str_title_value("HP", in_value); }

std::string util_str::str_attack_speed(float in_value) const {
  if (!(in_value > 0.0f)) return {};
  // Cut, not rounded, so the text does not overstate the speed: 1.29 becomes 12.9, then 12, and
  // shows as 1.2.
  return fill_two("{0} {1}", text("ATK_SPEED"), util_mgr::str_float(std::floor(in_value * 10.0f) / 10.0f));
}

std::string util_str::str_critical(float in_value) const {
  if (!(in_value >= 0.0f)) return {};
  // The ratio is scaled before rounding: 0.125 becomes 12.5 and shows as 12, the even neighbour.
  const auto percent = static_cast<long long>(util_mgr::round_half_even(in_value * 100.0f));
  return fill_two("{0} {1}%", text("CRITICAL_PROB"), std::to_string(percent));
}

std::string util_str::str_range(unit_enum::range_type in_range_type) const {
  switch (in_range_type) {
    case unit_enum::range_type::LONG: return text("RANGE_LONG");
    case unit_enum::range_type::SHORT: return text("RANGE_SHORT");
    default: return {};
  }
}

std::string util_str::str_name(index in_index) const { return stat_name(in_index); }

std::string util_str::str_unit(index in_index) const { return stat_mgr::is_percent_unit(in_index) ? "%" : ""; }

std::string util_str::str_value(index in_index, float in_value) const {
  // Converted before formatting, so both branches print the number in its viewing unit; the
  // percent sign is left to str_unit.
  const float shown = stat_mgr::instance().convert_value_for_viewing(in_index, in_value);
  return stat_mgr::is_percent_unit(in_index) ? util_mgr::str_float(shown) : util_mgr::instance().str_num(shown);
}

std::string util_str::str_stat(index in_index, float in_value, bool in_need_add_title) const {
  // The short format has no {0}, so the name passed below finds no slot and the other numbers keep
  // their meaning.
  std::string result = in_need_add_title ? "{0} {1}{2}" : "{1}{2}";
  result = fill_two(std::move(result), str_name(in_index), str_value(in_index, in_value));
  return lang_mgr::fill_placeholder(std::move(result), 2, str_unit(in_index));
}

std::string util_str::str_stat(index in_index, float in_value_min, float in_value_max, bool in_need_add_title) const {
  // Exact comparison: bounds that differ slightly but format alike still show as a range.
  if (in_value_min == in_value_max) return str_stat(in_index, in_value_min, in_need_add_title);
  // The maximum takes slot 2 here, which moves the unit to slot 3.
  std::string result = in_need_add_title ? "{0} {1}~{2}{3}" : "{1}~{2}{3}";
  result = fill_two(std::move(result), str_name(in_index), str_value(in_index, in_value_min));
  result = lang_mgr::fill_placeholder(std::move(result), 2, str_value(in_index, in_value_max));
  return lang_mgr::fill_placeholder(std::move(result), 3, str_unit(in_index));
}

std::string util_str::str_diff_stat_using_value(index in_index, float in_diff) const {
  if (in_diff == 0.0f || std::isnan(in_diff)) return {};
  // The sign is a text of its own, hence the absolute value. The amount skips the conversion that
  // str_value makes.
  std::string result = fill_two("({0}{1}{2})", in_diff > 0.0f ? "+" : "-", util_mgr::str_float(std::fabs(in_diff)));
  return lang_mgr::fill_placeholder(std::move(result), 2, str_unit(in_index));
}

std::string util_str::str_sec(float in_value) const {
  return fill_two("{0}{1}", util_mgr::str_float(in_value), text("TIME_SEC_BRIEF"));
}

std::string util_str::str_diff_color(index in_index, float in_value, bool in_is_atk_speed_sec) const {
  // An interval grows when attacks get slower, so the colours swap. A zero change takes the gain
  // colour here and the loss colour below.
  if (in_index == index::ATTACK_SPEED && in_is_atk_speed_sec) return in_value > 0.0f ? COLOR_LOSS : COLOR_GAIN;
  return in_value > 0.0f ? COLOR_GAIN : COLOR_LOSS;
}

std::string util_str::str_buff_name(stat_enum::buff_type in_buff_type) const {
  using buff_type = stat_enum::buff_type;
  switch (in_buff_type) {
    case buff_type::HERO: return text("HERO");
    case buff_type::SOLDIER: return text("SOLDIER");
    case buff_type::EQUIPMENT: return text("EQUIPMENT");
    case buff_type::TROPHY: return text("TROPHY");
    case buff_type::AWAKENING: return text("TRANSCEDENCE");
    // Buff types without a display name, NONE among them, give an empty string.
    default: return {};
  }
}

}  // namespace ns_unit
