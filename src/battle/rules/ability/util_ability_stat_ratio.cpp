/*
 * Creates the shared object; the base class's buff_stat_pass lays the buffs.
 */
#include "src/battle/rules/ability/util_ability_stat_ratio.h"

namespace ns_unit {

util_ability_stat_ratio& util_ability_stat_ratio::instance() {
  static util_ability_stat_ratio util;
  return util;
}

}  // namespace ns_unit
