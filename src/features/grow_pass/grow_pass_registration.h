// grow_pass_registration: what the grow pass folder adds to the game: the save kind GROW_PASS with
// its part of the brief record (the steps claimed) and the resets of the growth passes' record.
#pragma once

namespace tenthwave {
class registrar;
}  // namespace tenthwave

class grow_pass_registration {
 public:
  static void add(tenthwave::registrar& io_registrar);
};
