// The game's unit kinds under their sample templates: the one source that reads every kind's
// actor class, so that the unit registration needs none of them.
#include "src/model/battle/unit/unit_template.h"

#include "src/model/battle/unit/hero/hero.h"
#include "src/model/battle/unit/monster/monster.h"
#include "src/model/battle/unit/soldier/soldier.h"

namespace ns_unit {

void unit_template::add_game_samples() {
  add_samples<hero::hero>(unit_enum::unit_type::HERO);
  add_samples<soldier::soldier>(unit_enum::unit_type::SOLDIER);
  add_samples<monster::monster>(unit_enum::unit_type::MONSTER);
}

}  // namespace ns_unit
