// ns_global_buff::util_target: the group of units a skill target kind names for a side, as the
// target of a team-wide buff entry. Stateless; owned by global_buff_mgr.
#pragma once

#include <memory>

#include "src/model/battle/objects/global_buff/global_buff_target_data.h"
#include "src/model/battle/objects/skill_enum.h"

namespace ns_global_buff {

class util_target {
 public:
  static constexpr const char* TAG = "ns_global_buff.util_target";

  // Null for side or kind NONE and for MYSELF. A hero- or soldier-only kind names that unit;
  // TEAM_MY / TEAM_ENEMY the team entry 0 / 1; HERO and SOLDIER every unit of the kind; any other
  // kind null when in_is_return_null_if_default, else every unit of the side.
  std::shared_ptr<global_buff_target_data> make_target_data(ns_skill::skill_enum::target_type in_target_type,
                                                            ns_team::team_enum::team_type in_target_team,
                                                            bool in_is_return_null_if_default) const;
};

}  // namespace ns_global_buff
