/*
 * Forwards both HP queries to raid_nightcat_mgr at each call, so the latest server values are seen
 * and an unknown HP comes back as null.
 */
#include "src/features/raid/nightcat/raid_nightcat_monster_rule.h"

#include "src/features/raid/nightcat/raid_nightcat_mgr.h"

namespace ns_raid_nightcat {

const raid_nightcat_monster_rule::number* raid_nightcat_monster_rule::monster_hp() const {
  return raid_nightcat_mgr::instance().monster_hp();
}

const raid_nightcat_monster_rule::number* raid_nightcat_monster_rule::monster_hp_max() const {
  return raid_nightcat_mgr::instance().monster_hp_max();
}

}  // namespace ns_raid_nightcat
