// raid_registration: what the raid folder adds to the game: the raid scene's boss line-up, the
// boss's shared HP, the lobby and result popups and the resets of the raid's state.
#pragma once

namespace tenthwave {
class registrar;
}  // namespace tenthwave

class raid_registration {
 public:
  static void add(tenthwave::registrar& io_registrar);
};
