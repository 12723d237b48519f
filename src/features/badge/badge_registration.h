// badge_registration: what the badge folder adds to the game: the resets of the badges of both
// sides.
#pragma once

namespace tenthwave {
class registrar;
}  // namespace tenthwave

class badge_registration {
 public:
  static void add(tenthwave::registrar& io_registrar);
};
