// login_registration: what the way into the game adds to it: the login view's templates (the
// login scene itself is one of the shell's scene builders).
#pragma once

namespace tenthwave {
class registrar;
}  // namespace tenthwave

class login_registration {
 public:
  static void add(tenthwave::registrar& io_registrar);
};
