// newbie_buff_registration: what the newbie buff folder adds to the game: its listener, its stage
// pass door, its overview popup and the reset of its notice event's listeners.
#pragma once

namespace tenthwave {
class registrar;
}  // namespace tenthwave

class newbie_buff_registration {
 public:
  static void add(tenthwave::registrar& io_registrar);
};
