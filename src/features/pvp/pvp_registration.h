// pvp_registration: what the pvp folder adds to the game: the PvP scene's line-up of the loaded
// opponent, the PvP scenes' names, the listener of the game scene's entry, and the resets of the
// PvP model, its requests and count-downs.
#pragma once

namespace tenthwave {
class registrar;
}  // namespace tenthwave

class pvp_registration {
 public:
  static void add(tenthwave::registrar& io_registrar);
};
