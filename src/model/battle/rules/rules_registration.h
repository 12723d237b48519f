// rules_registration: what the combat rules add to the game: the ability and property tables and
// the property overview popup's templates. The rules keep no state of their own.
#pragma once

namespace tenthwave {
class registrar;
}  // namespace tenthwave

class rules_registration {
 public:
  static void add(tenthwave::registrar& io_registrar);
};
