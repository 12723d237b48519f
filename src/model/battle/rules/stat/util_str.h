// ns_unit::util_str: the stat texts the screens show: names, values with their units, ranges,
// differences and their colours, seconds and buff-source names, from the language keys of the
// current language. Stateless; owned by stat_mgr, which forwards its text operations here.
#pragma once

#include <string>

#include "src/model/battle/unit/unit_enum.h"
#include "src/services/game/stat_enum.h"

namespace ns_unit {

class util_str {
 public:
  static constexpr const char* TAG = "ns_unit.util_str";
  using index = stat_enum::index;

  // "<ATK> <value>" with the value rounded to a whole number (halves to even); "" below 0.
  std::string str_attack(float in_value) const;
  std::string str_defense(float in_value) const;
  std::string str_hp(float in_value) const;
  // "<ATK_SPEED> <value>" with the value cut to one decimal; "" for 0 or below.
  std::string str_attack_speed(float in_value) const;
  // "<CRITICAL_PROB> <percent>%" as a whole percent (halves to even); "" below 0.
  std::string str_critical(float in_value) const;
  std::string str_range(unit_enum::range_type in_range_type) const;
  std::string str_name(index in_index) const;
  // "%" for stats shown as percentages, else "".
  std::string str_unit(index in_index) const;
  // The value as shown: comma-grouped for stats without unit, a percent number for the others.
  std::string str_value(index in_index, float in_value) const;
  std::string str_stat(index in_index, float in_value, bool in_need_add_title) const;
  // "min~max" (one value when both are equal).
  std::string str_stat(index in_index, float in_value_min, float in_value_max, bool in_need_add_title) const;
  // "(+0.5)", "(-0.5%)": the raw difference with its sign; "" for 0 or not a number.
  std::string str_diff_stat_using_value(index in_index, float in_diff) const;
  std::string str_sec(float in_value) const;
  // The colour of a change: red for a loss, dark grey for a gain; for an attack interval shown
  // in seconds a longer interval is the loss.
  std::string str_diff_color(index in_index, float in_value, bool in_is_atk_speed_sec) const;
  std::string str_buff_name(stat_enum::buff_type in_buff_type) const;

 private:
  std::string str_title_value(const char* in_key, float in_value) const;
};

}  // namespace ns_unit
