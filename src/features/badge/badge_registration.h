// badge_registration: what the badge folder adds to the game: the badge table, save kind BADGE
// (the player's badges, the opponent's filled from a loaded save) with its part of the brief
// record, the take popup BADGE_TAKE, the owner of BADGE rewards and the resets of both sides'
// badges.
#pragma once

namespace tenthwave {
class registrar;
}  // namespace tenthwave

class badge_registration {
 public:
  static void add(tenthwave::registrar& io_registrar);
};
