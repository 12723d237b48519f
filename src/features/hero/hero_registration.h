// hero_registration: what the hero folder adds to the game: nothing yet (the hero management
// screens' helpers keep no state; its tables, save kinds and screens come with the feature).
#pragma once

namespace tenthwave {
class registrar;
}  // namespace tenthwave

class hero_registration {
 public:
  static void add(tenthwave::registrar& io_registrar);
};
