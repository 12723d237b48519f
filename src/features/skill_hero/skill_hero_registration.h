// skill_hero_registration: what the skill hero folder adds to the game: the table "data/skill_hero",
// the save kind SKILL_HERO (the player's skills, with the opponent's copy) with its part of the
// brief record, the rules' stat source (part SKILL_HERO) and the resets of both sides' skills and
// of the rules' utilities.
#pragma once

namespace tenthwave {
class registrar;
}  // namespace tenthwave

class skill_hero_registration {
 public:
  static void add(tenthwave::registrar& io_registrar);
};
