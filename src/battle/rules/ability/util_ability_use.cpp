/*
 * Maps an ended cooldown to its linked ability and starts that cooldown again from the numbers in
 * the unit's container.
 */
#include "src/battle/rules/ability/util_ability_use.h"

#include "src/battle/objects/converter_cooltime_ability_mgr.h"
#include "src/battle/rules/ability/ability_container.h"
#include "src/battle/unit/unit.h"

namespace ns_unit {

util_ability_use& util_ability_use::instance() {
  static util_ability_use util;
  return util;
}

bool util_ability_use::use_ability_when_cooltime_end(unit* in_unit,
                                                     ns_cooltime::cooltime_enum::type in_cooltime_type) const {
  if (!in_unit || !in_unit->ability_data()) return false;
  const ns_ability::ability_enum::index ability =
      converter_cooltime_ability_mgr::instance().get_ability_type(in_cooltime_type);
  if (ability == ns_ability::ability_enum::index::NONE) return false;
  // No ability acts at a cooldown's end yet; the cooldown starts again for the next turn.
  if (auto data = in_unit->ability_data()->get_ability_stat_data(ability)) in_unit->check_add_ability_cooltime(data.get(), false);
  // True means the cooldown kind has a linked ability; it is returned even when the container
  // holds no record for it and nothing was restarted.
  return true;
}

}  // namespace ns_unit
