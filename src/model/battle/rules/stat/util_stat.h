// ns_unit::util_stat: a unit's hit points by level from its table's base stats. Stateless; owned
// by stat_mgr.
#pragma once

#include <cstdint>

#include "src/model/battle/unit/unit_enum.h"

namespace ns_unit {

class unit_base_stat;
class unit_stat;

class util_stat {
 public:
  static constexpr const char* TAG = "ns_unit.util_stat";

  // refresh_stat_hp for every kind but the HERO; false (nothing changed) for a HERO, a missing
  // stat set or base stats, or a level below 1.
  bool refresh_stat(unit_enum::unit_type in_unit_type, unit_stat* in_stat, const unit_base_stat* in_base_stat,
                    std::int64_t in_level) const;
  // HP = base_hp + lv_inc_hp x (level - 1), the increment only when it is above 0, becomes both
  // the origin and the current value of the set's HP item (buffs on HP apply at its next
  // recompute). False for a missing stat set or base stats, a level below 1 or no HP item.
  bool refresh_stat_hp(unit_stat* in_stat, const unit_base_stat* in_base_stat, std::int64_t in_level) const;
};

}  // namespace ns_unit
