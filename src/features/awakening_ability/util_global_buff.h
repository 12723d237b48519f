// ns_awakening_ability::util_global_buff: the team-wide buff part AWAKENING_ABILITY: every slot's
// option of a side, built once per battle scene unless forced. Made once by awakening_ability_mgr.
#pragma once

#include "src/model/battle/objects/global_buff/util_global_buff_part.h"

namespace ns_awakening_ability {

class util_global_buff : public ns_global_buff::util_global_buff_part {
 public:
  static constexpr const char* TAG = "ns_awakening_ability.util_global_buff";
  static constexpr ns_global_buff::global_buff_enum::part PART_TYPE =
      ns_global_buff::global_buff_enum::part::AWAKENING_ABILITY;

  util_global_buff() : util_global_buff_part(PART_TYPE) {}

  // False (part untouched) for scene or side NONE, or unforced for a scene built before. Else the
  // part is emptied and filled with the side's options; false when the side has no slot.
  bool refresh_global_buff(ns_scene::scene_enum::index in_scene, ns_team::team_enum::team_type in_team,
                           bool in_is_force);
};

}  // namespace ns_awakening_ability
