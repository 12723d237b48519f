// berserker_equip_registration: what the berserker equip folder adds to the game: the resets of
// the equipped berserker forms of both sides.
#pragma once

namespace tenthwave {
class registrar;
}  // namespace tenthwave

class berserker_equip_registration {
 public:
  static void add(tenthwave::registrar& io_registrar);
};
