/*
 * Queues the raid boss as a single normal monster record with a fixed kind and level, so nothing
 * is read from the stage or a roster.
 */
#include "src/model/battle/objects/team/util_make_reserved_raid_nightcat.h"

#include "src/model/battle/objects/team/team_abstract.h"
#include "src/model/battle/unit/monster/enemy_monster_list.h"

namespace ns_team {

bool util_make_reserved_raid_nightcat::make(team_abstract* in_team) {
  if (!in_team) return false;
  // Null for a missing list or one of another type.
  auto* list = dynamic_cast<ns_unit::monster::enemy_monster_list*>(in_team->monster_list());
  if (!list) return false;
  auto data = list->make_normal_data(ns_unit::monster::monster_enum::index::VORUN_NIGHT_CAT, 1, -1);
  if (!data) return false;
  return in_team->add_make_reserved_item(std::move(data));
}

}  // namespace ns_team
