// ns_unit::soldier::util_str: the soldier screens' texts: a soldier's name, with its job or its
// level, and a star grade. Language texts by key, placeholders filled as plain text. Stateless;
// owned by the soldier manager.
#pragma once

#include <cstdint>
#include <string>

#include "src/model/battle/unit/soldier/soldier_data.h"

namespace ns_unit::soldier {

class util_str {
 public:
  static constexpr const char* TAG = "ns_unit.soldier.util_str";

  // The row's localised name; "" without a row.
  std::string str_name(soldier_enum::index in_index) const;
  std::string str_name(const soldier_data* in_data) const { return in_data ? in_data->name() : std::string(); }
  // "NAME_WITH_JOB" with {0} the job and {1} the name; the name alone without a job; "" without
  // a row.
  std::string str_name_with_job(soldier_enum::index in_index) const;
  std::string str_name_with_job(const soldier_data* in_data) const;
  // The plain name for a level of 0 or less, else the name, a blank and "LV" with the level; ""
  // without a row.
  std::string str_name_with_lv(const soldier_data* in_data, std::int64_t in_lv) const;
  // "SOLDIER_STAR" with {0} the star.
  std::string str_star(int in_star) const;
};

}  // namespace ns_unit::soldier
