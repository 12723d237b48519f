// buff_bless_registration: what the buff bless folder adds to the game: nothing yet (the
// blessings' facade keeps no state; its tables, save kinds and screens come with the feature).
#pragma once

namespace tenthwave {
class registrar;
}  // namespace tenthwave

class buff_bless_registration {
 public:
  static void add(tenthwave::registrar& io_registrar);
};
