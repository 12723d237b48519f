// skill_hero_registration: what the skill hero folder adds to the game: the resets of the hero
// skills of both sides.
#pragma once

namespace tenthwave {
class registrar;
}  // namespace tenthwave

class skill_hero_registration {
 public:
  static void add(tenthwave::registrar& io_registrar);
};
