// coupon_registration: the coupon entry's popup COUPON_USE.
#pragma once

namespace tenthwave {
class registrar;
}

class coupon_registration {
 public:
  static void add(tenthwave::registrar& io_registrar);
};
