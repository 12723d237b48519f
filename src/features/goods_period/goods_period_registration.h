// goods_period_registration: what the goods period folder adds to the game: the resets of the
// period goods' reset countdown.
#pragma once

namespace tenthwave {
class registrar;
}  // namespace tenthwave

class goods_period_registration {
 public:
  static void add(tenthwave::registrar& io_registrar);
};
