// lang_select_registration: what the language select folder adds to the game: the language
// button's template. The popup itself keeps no registry row, so nothing opens it.
#pragma once

namespace tenthwave {
class registrar;
}  // namespace tenthwave

class lang_select_registration {
 public:
  static void add(tenthwave::registrar& io_registrar);
};
