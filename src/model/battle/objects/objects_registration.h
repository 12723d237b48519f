// objects_registration: what the battle objects add to the game: the buff, skill, bullet and
// add-on tables; the skill-object and bullet templates; and the resets of the battle manager,
// the effect and particle managers, the team buffs, the skill objects, the object pools and both
// sides' berserker modes.
#pragma once

namespace tenthwave {
class registrar;
}  // namespace tenthwave

class objects_registration {
 public:
  static void add(tenthwave::registrar& io_registrar);
};
