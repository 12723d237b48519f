// ns_berserker::util_stat: the per-level numbers of a berserker form: which levels raise the
// form's ability instead of its attack (11, 21, 31 ... of a form with an ability), the attack ratio
// and the ability at a level, and the berserker-stone price of a level. Owned by berserker_mgr;
// main thread only.
#pragma once

#include <cstdint>
#include <memory>

#include "src/model/battle/rules/ability/ability_stat_data.h"
#include "src/framework/core/infinity_number.h"
#include "src/model/battle/objects/berserker/berserker_enum.h"

namespace ns_berserker {

class berserker_info;

class util_stat {
 public:
  static constexpr const char* TAG = "ns_berserker.util_stat";
  using number = lib_infinity_number::infinity_number;

  // Not NONE, lv >= 10, lv mod 10 == 1, and the form's row has an ability.
  bool is_ability_add_enable(berserker_enum::index in_index, std::int64_t in_lv) const;
  // The row's buff_attack plus 0.004 for every ordinary level from 2 to lv, added one level at a
  // time in float; 0 for NONE, lv below 1 or no row.
  float calc_attack_ratio(berserker_enum::index in_index, std::int64_t in_lv) const;
  // The row's ability at its ability level (1, plus one per ability level among 2..lv); null for
  // NONE, lv below 1, no row or a row without ability.
  std::shared_ptr<ns_ability::ability_stat_data> calc_ability(berserker_enum::index in_index,
                                                              std::int64_t in_lv) const;
  // The ability level at a form level: 1 plus the ability levels among 2..lv; 0 below level 1.
  std::int64_t ability_level(berserker_enum::index in_index, std::int64_t in_lv) const;
  // The price from lv to lv + 1: base + inc x (lv - 1); null for NONE, lv below 1, no row or a
  // base or step below 1.
  std::shared_ptr<number> get_levelup_cost(berserker_enum::index in_index, std::int64_t in_lv) const;
  // Null for a null form or a form at its cap.
  std::shared_ptr<number> get_levelup_cost(const berserker_info* in_info) const;
};

}  // namespace ns_berserker
