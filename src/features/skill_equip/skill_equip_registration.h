// skill_equip_registration: what the skill equip folder adds to the game: the resets of the skill
// slots of both sides and the half-made deploy choice.
#pragma once

namespace tenthwave {
class registrar;
}  // namespace tenthwave

class skill_equip_registration {
 public:
  static void add(tenthwave::registrar& io_registrar);
};
