// badge_equip_registration: what the badge equip folder adds to the game: save kind BADGE_EQUIP
// (the player's worn badge, the opponent's filled from a loaded save) and the resets of both
// sides' sets.
#pragma once

namespace tenthwave {
class registrar;
}  // namespace tenthwave

class badge_equip_registration {
 public:
  static void add(tenthwave::registrar& io_registrar);
};
