// ns_unit::hero::util_str: the hero's texts: its name, its name with its job ("NAME_WITH_JOB") and
// its level line ("LV3" in white). Stateless; owned by the hero manager.
#pragma once

#include <cstdint>
#include <string>

#include "src/model/battle/unit/hero/hero_data.h"
#include "src/model/battle/unit/hero/hero_info.h"
#include "src/model/battle/unit/hero_enum.h"

namespace ns_unit::hero {

class util_str {
 public:
  static constexpr const char* TAG = "ns_unit.hero.util_str";
  static constexpr const char* COLOR_LV = "#FFFFFF";

  // The row's name; "" without the row.
  std::string str_name(hero_enum::index in_index) const;
  // "" for no row.
  std::string str_name_with_job(const hero_data* in_data) const;
  // "" for a negative level.
  std::string str_lv_info(std::int64_t in_lv) const;
  // "" for no row; level 1 without an entry.
  std::string str_info(const hero_data* in_data, const hero_info* in_info) const;
};

}  // namespace ns_unit::hero
