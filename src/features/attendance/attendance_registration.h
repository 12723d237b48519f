// attendance_registration: what the attendance folder adds to the game: the resets of the
// attendance reset countdown.
#pragma once

namespace tenthwave {
class registrar;
}  // namespace tenthwave

class attendance_registration {
 public:
  static void add(tenthwave::registrar& io_registrar);
};
