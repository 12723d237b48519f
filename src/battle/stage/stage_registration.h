// stage_registration: what the main stage adds to the game so far: the reset of the player's
// place in the campaign.
#pragma once

namespace tenthwave {
class registrar;
}  // namespace tenthwave

class stage_registration {
 public:
  static void add(tenthwave::registrar& io_registrar);
};
