// grow_pass_registration: what the grow pass folder adds to the game: the step table
// "data/grow_pass", the save kind GROW_PASS with its part of the brief record (the steps claimed),
// the pass screen GROW_PASS_MANAGE with its reward cell, and the resets of the claims and the
// takes.
#pragma once

namespace tenthwave {
class registrar;
}  // namespace tenthwave

class grow_pass_registration {
 public:
  static void add(tenthwave::registrar& io_registrar);
};
