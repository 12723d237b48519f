// ns_unit::hero::util_exp: the hero's experience curve. Level 1 spans 5 points; each further level
// spans its predecessor's span plus a step of 3, and the step grows by 2 after every tenth level.
// There is no level cap. Stateless.
#pragma once

#include <cstdint>
#include <memory>

#include "src/model/battle/rules/level/unit_level_data.h"
#include "src/model/battle/unit/hero_enum.h"

namespace ns_unit::hero {

class util_exp {
 public:
  static constexpr const char* TAG = "ns_unit.hero.util_exp";
  static constexpr std::int64_t EXP_BASE = hero_enum::EXP_BASE;
  static constexpr std::int64_t EXP_INC = hero_enum::EXP_INC;
  static constexpr std::int64_t EXP_INC2 = hero_enum::EXP_INC2;

  // The level of an experience total (1 below EXP_BASE, negative totals included). Totals near the
  // 64-bit limit stop at the last level whose start the range can hold.
  static int get_lv(std::int64_t in_exp);
  // The total at which level in_lv + 1 starts; -1 for a level of 0 or less.
  static std::int64_t get_next_exp(int in_lv);
  // The experience span of a level (next start minus own start); -1 for a level of 0 or less.
  static std::int64_t get_next_exp_from_current_lv(int in_lv);
  // The level record of an experience total (never null): level, where it and the next start,
  // and the total itself.
  static std::shared_ptr<unit_level_data> make_level_data(std::int64_t in_exp);
  // The record of a level as at its first total; null for a level of 0 or less.
  static std::shared_ptr<unit_level_data> make_level_data_using_lv(int in_lv);
};

}  // namespace ns_unit::hero
