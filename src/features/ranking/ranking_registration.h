// ranking_registration: what the ranking folder adds to the game: nothing yet (its connection
// manager keeps no state; the rankings' tables and popups come with the rankings).
#pragma once

namespace tenthwave {
class registrar;
}  // namespace tenthwave

class ranking_registration {
 public:
  static void add(tenthwave::registrar& io_registrar);
};
