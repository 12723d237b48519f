// pick_key_registration: what the pick key folder adds to the game: nothing yet (the keys' names,
// store and refresh are the player data's; the feature's screens come with it).
#pragma once

namespace tenthwave {
class registrar;
}  // namespace tenthwave

class pick_key_registration {
 public:
  static void add(tenthwave::registrar& io_registrar);
};
