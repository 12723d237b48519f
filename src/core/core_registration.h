// core_registration: what the core folders add to the game: no table, save kind or template of
// their own; the resets of the game-wide services (game manager, settings, texts, tween helper).
#pragma once

namespace tenthwave {
class registrar;
}  // namespace tenthwave

class core_registration {
 public:
  static void add(tenthwave::registrar& io_registrar);
};
