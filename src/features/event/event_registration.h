// event_registration: what the events folder adds to the game: its hub listener, the six event
// overview popups and the resets of its managers.
#pragma once

namespace tenthwave {
class registrar;
}  // namespace tenthwave

class event_registration {
 public:
  static void add(tenthwave::registrar& io_registrar);
};
