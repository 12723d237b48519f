// ns_unit::soldier::util_range: the distance a soldier keeps in battle, standing in line behind
// the unit ahead of it in its party: the soldier of the nearest filled earlier slot, or the hero
// when no earlier slot is filled. Stateless; owned by the soldier manager.
#pragma once

#include "src/model/battle/unit/soldier_enum.h"
#include "src/services/game/team_enum.h"

namespace ns_unit {
class unit;
}  // namespace ns_unit

namespace ns_unit::soldier {

class util_range {
 public:
  static constexpr const char* TAG = "ns_unit.soldier.util_range";
  static constexpr float RANGE_DEFAULT = 3.0f;
  static constexpr float GAP_BOSS_BATTLE = 0.5f;
  static constexpr float GAP_DEFAULT = 0.9f;

  // The range of the unit ahead + its width + the gap (0.5 in a boss battle, 0.9 otherwise);
  // with no unit ahead 3 + gap x slot. A soldier not in the party of the current scene's
  // current set keeps the range of slot 0. 0 for team or soldier NONE, outside a battle or
  // without a party store.
  float calc_range(ns_team::team_enum::team_type in_team, soldier_enum::index in_index, bool in_is_boss_battle) const;
  // The unit ahead of the slot (see above); none when the soldier ahead has no unit.
  ns_unit::unit* find_prev_slot_unit(ns_team::team_enum::team_type in_team, int in_slot) const;
};

}  // namespace ns_unit::soldier
