// game_notice_registration: what the server notices' folder adds to the game: the notice popup and
// the reset of the stored notices.
#pragma once

namespace tenthwave {
class registrar;
}  // namespace tenthwave

class game_notice_registration {
 public:
  static void add(tenthwave::registrar& io_registrar);
};
