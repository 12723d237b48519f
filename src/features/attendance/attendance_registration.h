// attendance_registration: what the attendance folder adds to the game: its two tables, the
// game-scene listener that asks for the state, the popup ATTENDANCE_MANAGE with its templates,
// and the resets of the state and the countdown.
#pragma once

namespace tenthwave {
class registrar;
}  // namespace tenthwave

class attendance_registration {
 public:
  static void add(tenthwave::registrar& io_registrar);
};
