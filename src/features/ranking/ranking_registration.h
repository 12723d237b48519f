// ranking_registration: what the ranking folder adds to the game: its hub listener, the ranking
// popup and the resets of its two managers.
#pragma once

namespace tenthwave {
class registrar;
}  // namespace tenthwave

class ranking_registration {
 public:
  static void add(tenthwave::registrar& io_registrar);
};
