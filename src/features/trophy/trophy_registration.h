// trophy_registration: what the trophy folder adds to the game: the resets of the trophies of both
// sides.
#pragma once

namespace tenthwave {
class registrar;
}  // namespace tenthwave

class trophy_registration {
 public:
  static void add(tenthwave::registrar& io_registrar);
};
