// berserker_registration: what the berserker folder adds to the game: the resets of the berserker
// forms of both sides and their mode countdowns.
#pragma once

namespace tenthwave {
class registrar;
}  // namespace tenthwave

class berserker_registration {
 public:
  static void add(tenthwave::registrar& io_registrar);
};
