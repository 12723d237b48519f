// stage_registration: what the main stage adds to the game: the stage table, the save kind STAGE
// (the player's place in the campaign) with its part of the brief record, the GAME scene's
// builder and the reset of the stage managers.
#pragma once

namespace tenthwave {
class registrar;
}  // namespace tenthwave

class stage_registration {
 public:
  static void add(tenthwave::registrar& io_registrar);
};
