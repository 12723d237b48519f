// option_registration: what the option folder adds to the game: the options popup OPTION.
#pragma once

namespace tenthwave {
class registrar;
}  // namespace tenthwave

class option_registration {
 public:
  static void add(tenthwave::registrar& io_registrar);
};
