// pvp_registration: what the pvp folder adds to the game: the PvP scene's line-up of the loaded
// opponent and the resets of the PvP season-end countdown.
#pragma once

namespace tenthwave {
class registrar;
}  // namespace tenthwave

class pvp_registration {
 public:
  static void add(tenthwave::registrar& io_registrar);
};
