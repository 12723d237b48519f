// ns_party::party_enum: the PvP scene's two sets: the one the player fights with and the one
// other players fight against.
#pragma once

namespace ns_party {

struct party_enum {
  static constexpr int PVP_SET_INDEX_ATTACK = 0;
  static constexpr int PVP_SET_INDEX_DEFENSE = 1;
};

}  // namespace ns_party
