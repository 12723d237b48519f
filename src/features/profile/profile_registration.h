// profile_registration: what the profile folder adds to the game: the own profile popup, another
// player's card and the monster card.
#pragma once

namespace tenthwave {
class registrar;
}  // namespace tenthwave

class profile_registration {
 public:
  static void add(tenthwave::registrar& io_registrar);
};
