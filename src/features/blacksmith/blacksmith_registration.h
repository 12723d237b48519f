// blacksmith_registration: what the blacksmith folder adds to the game: nothing of its own (its
// rules keep no state; the items they change are the equipment folder's, and its screen comes
// with the equipment screens).
#pragma once

namespace tenthwave {
class registrar;
}  // namespace tenthwave

class blacksmith_registration {
 public:
  static void add(tenthwave::registrar& io_registrar);
};
