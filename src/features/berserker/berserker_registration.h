// berserker_registration: what the berserker folder adds to the game: the berserker table, the
// save kind BERSERKER of both sides' owned forms with its part of the brief record, the forms'
// stat source (part BERSERKER), and the resets of the forms and the rules.
#pragma once

namespace tenthwave {
class registrar;
}  // namespace tenthwave

class berserker_registration {
 public:
  static void add(tenthwave::registrar& io_registrar);
};
