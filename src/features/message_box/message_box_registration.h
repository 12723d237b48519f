// message_box_registration: what the message box folder adds to the game: the mailbox popup and
// its row template, the language listener, and the resets of the mailbox's managers.
#pragma once

namespace tenthwave {
class registrar;
}  // namespace tenthwave

class message_box_registration {
 public:
  static void add(tenthwave::registrar& io_registrar);
};
