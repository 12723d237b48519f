// mission_registration: what the mission folder adds to the game: the daily-mission table, the
// missions' progress and the daily reset countdown.
#pragma once

namespace tenthwave {
class registrar;
}  // namespace tenthwave

class mission_registration {
 public:
  static void add(tenthwave::registrar& io_registrar);
};
