// berserker_equip_registration: what the berserker equip folder adds to the game: the save kind
// BERSERKER_EQUIP of both sides' equipped forms, and the resets of the stores and the equip rule.
#pragma once

namespace tenthwave {
class registrar;
}  // namespace tenthwave

class berserker_equip_registration {
 public:
  static void add(tenthwave::registrar& io_registrar);
};
