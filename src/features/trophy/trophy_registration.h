// trophy_registration: what the trophy folder adds to the game: the trophy table, save kind TROPHY
// (the player's store, the opponent's filled from a loaded save) with its part of the brief
// record, the owner of TROPHY rewards and the resets of both sides' trophies.
#pragma once

namespace tenthwave {
class registrar;
}  // namespace tenthwave

class trophy_registration {
 public:
  static void add(tenthwave::registrar& io_registrar);
};
