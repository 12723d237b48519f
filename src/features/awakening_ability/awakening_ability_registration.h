// awakening_ability_registration: what the awakening ability folder adds to the game: the resets
// of the awakening abilities of both sides.
#pragma once

namespace tenthwave {
class registrar;
}  // namespace tenthwave

class awakening_ability_registration {
 public:
  static void add(tenthwave::registrar& io_registrar);
};
