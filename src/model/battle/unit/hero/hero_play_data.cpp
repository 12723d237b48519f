/*
 * Builds the battle state's four members afresh; earlier raw pointers from the accessors dangle
 * afterwards, while a shared cooldown set survives.
 */
#include "src/model/battle/unit/hero/hero_play_data.h"

namespace ns_unit::hero {

void hero_play_data::init() {
  cooltime_ = std::make_shared<ns_cooltime::cooltime>();
  stat_ = std::make_unique<unit_stat>();
  ability_data_ = std::make_unique<ns_ability::ability_container>();
  play_stat_ = std::make_unique<unit_play_stat>();
}

}  // namespace ns_unit::hero
