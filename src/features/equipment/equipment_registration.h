// equipment_registration: what the equipment folder adds to the game: the five equipment tables,
// the EQUIPMENT save kind with the opponent's copy and its part of the brief record (the pieces
// owned), the equipment of both sides, the owner of equipment rewards, and the templates of the
// equipment screens.
#pragma once

namespace tenthwave {
class registrar;
}  // namespace tenthwave

class equipment_registration {
 public:
  static void add(tenthwave::registrar& io_registrar);
};
