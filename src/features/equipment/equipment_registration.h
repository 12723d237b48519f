// equipment_registration: what the equipment folder adds to the game: the five equipment tables,
// the EQUIPMENT save kind with the opponent's copy, the equipment of both sides, and the owner of
// equipment rewards.
#pragma once

namespace tenthwave {
class registrar;
}  // namespace tenthwave

class equipment_registration {
 public:
  static void add(tenthwave::registrar& io_registrar);
  // Equipment rewards granted into the player's store (the root installs it with its seams).
  static void install_reward_taker();
  static bool is_reward_taker_installed();
};
