// player_registration: what the player data adds to the game: the save kinds of the settings,
// the account's goods, the play record and the pick keys, with the brief record's parts of the
// last three; the reward and goods views; and the resets of the wallet, records, reward granting,
// the save exchange and the saves' file memory.
#pragma once

namespace tenthwave {
class registrar;
}  // namespace tenthwave

class player_registration {
 public:
  static void add(tenthwave::registrar& io_registrar);
};
