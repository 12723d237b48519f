// pick_registration: what the pick folder adds to the game: the resets of the gacha's record.
#pragma once

namespace tenthwave {
class registrar;
}  // namespace tenthwave

class pick_registration {
 public:
  static void add(tenthwave::registrar& io_registrar);
};
