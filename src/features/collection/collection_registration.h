// collection_registration: what the collection folder adds to the game: the collection table,
// save kind COLLECTION (the player's store, the opponent's filled from a loaded save) with its part
// of the brief record, the owner of COLLECTION rewards and the resets of both sides' collections.
#pragma once

namespace tenthwave {
class registrar;
}  // namespace tenthwave

class collection_registration {
 public:
  static void add(tenthwave::registrar& io_registrar);
};
