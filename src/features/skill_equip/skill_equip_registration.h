// skill_equip_registration: what the skill equip folder adds to the game: the save kind SKILL_EQUIP
// (the player's skill sets, with the opponent's copy) and the resets of both sides' sets and the
// half-made deploy choice.
#pragma once

namespace tenthwave {
class registrar;
}  // namespace tenthwave

class skill_equip_registration {
 public:
  static void add(tenthwave::registrar& io_registrar);
};
