// unit_registration: what the battle units add to the game: the hero, soldier, monster and
// game-object tables; the hero and soldier save kinds of both sides, with their parts of the brief
// record (DEVO's level, the sums of the bought and grown levels, the soldiers owned); the menu
// figures and the sample units' templates; the hero and soldier managers as stat sources (parts
// HERO and SOLDIER); and the resets of the rosters, the kinds' managers and the unit pool.
#pragma once

namespace tenthwave {
class registrar;
}  // namespace tenthwave

class unit_registration {
 public:
  static void add(tenthwave::registrar& io_registrar);
};
