// net_registration: what the server connection adds to the game so far: the resets of the
// session and of the request queue.
#pragma once

namespace tenthwave {
class registrar;
}  // namespace tenthwave

class net_registration {
 public:
  static void add(tenthwave::registrar& io_registrar);
};
