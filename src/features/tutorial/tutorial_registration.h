// tutorial_registration: what the tutorial folder adds to the game: the tutorial gate, the save
// kind TUTORIAL, the tutorial screen's template and the resets of the tutorial's
// state.
#pragma once

namespace tenthwave {
class registrar;
}  // namespace tenthwave

class tutorial_registration {
 public:
  static void add(tenthwave::registrar& io_registrar);
};
