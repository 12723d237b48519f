// chat_registration: what the chat folder adds to the game: the resets of the chat lists, the rank
// tags and the ticker switch.
#pragma once

namespace tenthwave {
class registrar;
}  // namespace tenthwave

class chat_registration {
 public:
  static void add(tenthwave::registrar& io_registrar);
};
