// buff_bless_registration: what the buff bless folder adds to the game: the gold blessing's
// overview popup, the owner of BUFF_BLESS rewards and the resets of the blessing's managers
// (nothing of it is saved: its time lives on the server).
#pragma once

namespace tenthwave {
class registrar;
}  // namespace tenthwave

class buff_bless_registration {
 public:
  static void add(tenthwave::registrar& io_registrar);
};
