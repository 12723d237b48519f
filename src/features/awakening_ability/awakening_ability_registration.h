// awakening_ability_registration: what the awakening ability folder adds to the game: the option
// table, the slots of both sides as save kind AWAKENING_ABILITY with its part of the brief record,
// the two popups with their row templates, the manager as stat source (part AWAKENING_ABILITY) and
// as the hub listener of the hero's awakening, and the resets of both sides' slots.
#pragma once

namespace tenthwave {
class registrar;
}  // namespace tenthwave

class awakening_ability_registration {
 public:
  static void add(tenthwave::registrar& io_registrar);
};
