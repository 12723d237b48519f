// shop_registration: what the shop folder adds to the game: the resets of the shop's record, its
// reset countdowns and the product catalogue.
#pragma once

namespace tenthwave {
class registrar;
}  // namespace tenthwave

class shop_registration {
 public:
  static void add(tenthwave::registrar& io_registrar);
};
