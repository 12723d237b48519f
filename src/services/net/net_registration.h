// net_registration: what the server connection adds to the game: the system dialogs' templates
// and the resets of the session, the address list, the clock requests and the packet clients'
// queues (the bounce and login scenes are the shell's scene builders).
#pragma once

namespace tenthwave {
class registrar;
}  // namespace tenthwave

class net_registration {
 public:
  static void add(tenthwave::registrar& io_registrar);
};
