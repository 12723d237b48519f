// collection_registration: what the collection folder adds to the game: the resets of the
// collections of both sides.
#pragma once

namespace tenthwave {
class registrar;
}  // namespace tenthwave

class collection_registration {
 public:
  static void add(tenthwave::registrar& io_registrar);
};
