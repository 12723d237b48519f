// game_registration: what the game-wide services add to the game: no table, save kind or template
// of their own, only their resets (game manager, settings, texts, tween helper).
#pragma once

namespace tenthwave {
class registrar;
}  // namespace tenthwave

class game_registration {
 public:
  static void add(tenthwave::registrar& io_registrar);
};
