// equipment_equip_registration: what the equipment equip folder adds to the game: the resets of
// the equipped equipment of both sides.
#pragma once

namespace tenthwave {
class registrar;
}  // namespace tenthwave

class equipment_equip_registration {
 public:
  static void add(tenthwave::registrar& io_registrar);
};
