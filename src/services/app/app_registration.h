// app_registration: what the app shell adds to the game: the shell's popups and the scenes'
// builders, and the resets of its managers (atlases, popups, camera, safe area, UI hit test).
#pragma once

namespace tenthwave {
class registrar;
}  // namespace tenthwave

class app_registration {
 public:
  static void add(tenthwave::registrar& io_registrar);
};
