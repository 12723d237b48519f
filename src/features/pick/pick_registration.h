// pick_registration: what the pick folder adds to the game: the table "data/pick", the save kind PICK with its part of
// the brief record (the reward levels taken) and the owner of reward type
// PICK_AD (an advert's free draw) and the resets of the gacha's record and drawing flag.
#pragma once

namespace tenthwave {
class registrar;
}  // namespace tenthwave

class pick_registration {
 public:
  static void add(tenthwave::registrar& io_registrar);
};
