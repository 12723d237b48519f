// event_registration: what the events folder adds to the game: the reset of its manager.
#pragma once

namespace tenthwave {
class registrar;
}  // namespace tenthwave

class event_registration {
 public:
  static void add(tenthwave::registrar& io_registrar);
};
