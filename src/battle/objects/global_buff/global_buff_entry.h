// ns_global_buff::global_buff_entry: one ability a source published into the team-wide buff
// store: its numbers (a copy) and its maker (side, and the maker unit's id or -1 when it is tied
// to no unit). Held by global_buff_mgr per side, scene and part.
#pragma once

#include "src/battle/rules/ability/ability_stat_data.h"
#include "src/core/game/team_enum.h"

namespace ns_global_buff {

struct global_buff_entry {
  ns_ability::ability_stat_data data;
  ns_team::team_enum::team_type maker_team = ns_team::team_enum::team_type::NONE;
  int maker_unit_id = -1;
};

}  // namespace ns_global_buff
