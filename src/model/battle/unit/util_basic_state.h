// ns_unit::util_basic_state: chooses the state a unit returns to after its actions and sets it:
// walking for the player's side (and for both sides in PvP), idling on cooldown for units that
// cannot walk and for the campaign's enemies. Stateless, shared.
#pragma once

namespace ns_unit {

class unit;

class util_basic_state {
 public:
  static constexpr const char* TAG = "ns_unit.util_basic_state";

  static util_basic_state& instance();

  // Picks the basic state (IDLE_COOLTIME for a unit that cannot walk, MOVE for a walking bomb,
  // else by side: MY_TEAM walks, OTHER_TEAM's hero walks and the rest idles, the enemy walks in
  // PvP and idles on cooldown elsewhere) and sets it with a change to APPEAR. False for no
  // unit, or a side that is not in the current battle (nothing changes).
  bool reset_basic_state(unit* in_unit, bool in_is_change_force) const;

 private:
  util_basic_state() = default;
};

}  // namespace ns_unit
