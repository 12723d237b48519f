// chat_registration: what the chat folder adds to the game: its hub listener, the save kind
// CHAT_BLOCK, the three chat popups with their row templates, and the resets of the messages,
// the rank tags, the block store and the ticker switch.
#pragma once

namespace tenthwave {
class registrar;
}  // namespace tenthwave

class chat_registration {
 public:
  static void add(tenthwave::registrar& io_registrar);
};
