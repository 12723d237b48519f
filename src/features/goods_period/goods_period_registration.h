// goods_period_registration: what the goods period folder adds to the game: the hub listener that
// asks for the running periods on entering the game scene, the two overview popups, and the resets
// of the records and the reset countdown.
#pragma once

namespace tenthwave {
class registrar;
}  // namespace tenthwave

class goods_period_registration {
 public:
  static void add(tenthwave::registrar& io_registrar);
};
