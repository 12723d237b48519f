// deck_registration: what the deck folder adds to the game: the hero's kit (the deck manager) and
// the reset of the deck copy's rule object (it has no tables, save kinds or popups).
#pragma once

namespace tenthwave {
class registrar;
}  // namespace tenthwave

class deck_registration {
 public:
  static void add(tenthwave::registrar& io_registrar);
};
