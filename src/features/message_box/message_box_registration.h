// message_box_registration: what the message box folder adds to the game: the resets of the
// mailbox texts.
#pragma once

namespace tenthwave {
class registrar;
}  // namespace tenthwave

class message_box_registration {
 public:
  static void add(tenthwave::registrar& io_registrar);
};
