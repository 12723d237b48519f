/*
 * Creates the shared object; the work happens in the base class's buff_stat_pass.
 */
#include "src/battle/rules/ability/util_ability_stat_value.h"

namespace ns_unit {

util_ability_stat_value& util_ability_stat_value::instance() {
  static util_ability_stat_value util;
  return util;
}

}  // namespace ns_unit
