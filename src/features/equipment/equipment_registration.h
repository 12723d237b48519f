// equipment_registration: what the equipment folder adds to the game: the armour table and the
// equipment of both sides.
#pragma once

namespace tenthwave {
class registrar;
}  // namespace tenthwave

class equipment_registration {
 public:
  static void add(tenthwave::registrar& io_registrar);
};
