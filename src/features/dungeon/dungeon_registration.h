// dungeon_registration: what the dungeon folder adds to the game: the four dungeons' level tables
// and the player's place in each.
#pragma once

namespace tenthwave {
class registrar;
}  // namespace tenthwave

class dungeon_registration {
 public:
  static void add(tenthwave::registrar& io_registrar);
};
