// soldier_registration: what the soldier folder adds to the game: the soldier manage popup and the
// cells its grid and party panel instantiate (the soldier table, roster and rules belong to the
// battle unit folder).
#pragma once

namespace tenthwave {
class registrar;
}  // namespace tenthwave

class soldier_registration {
 public:
  static void add(tenthwave::registrar& io_registrar);
};
