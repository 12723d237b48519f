// pick_key_registration: what the pick key folder adds to the game: nothing yet (the pick-key
// facade keeps no state; its tables, save kinds and screens come with the feature).
#pragma once

namespace tenthwave {
class registrar;
}  // namespace tenthwave

class pick_key_registration {
 public:
  static void add(tenthwave::registrar& io_registrar);
};
