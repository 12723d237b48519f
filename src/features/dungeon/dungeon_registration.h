// dungeon_registration: what the dungeon folder adds to the game: the four dungeons' level tables,
// the player's place in each (with the brief record's parts of the dwarf, flame and vorun
// levels unlocked), each dungeon scene's enemy line-up and what the dwarf, flame and vorun levels
// add to their monsters.
#pragma once

namespace tenthwave {
class registrar;
}  // namespace tenthwave

class dungeon_registration {
 public:
  static void add(tenthwave::registrar& io_registrar);
};
