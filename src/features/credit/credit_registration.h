// credit_registration: the credit scene (CREDIT).
#pragma once

namespace tenthwave {
class registrar;
}

class credit_registration {
 public:
  static void add(tenthwave::registrar& io_registrar);
};
