// hero_registration: what the hero folder adds to the game: the hero manage popup and the rows its
// lists instantiate (the hero's tables, rosters and rules belong to the battle unit folder).
#pragma once

namespace tenthwave {
class registrar;
}  // namespace tenthwave

class hero_registration {
 public:
  static void add(tenthwave::registrar& io_registrar);
};
