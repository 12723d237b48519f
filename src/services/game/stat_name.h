// ns_unit::stat_name: the name of a stat as the player reads it, the language text of its key
// ("ATK", "HP", "ATK_SPEED", "MOVE_SPEED", "CRITICAL_RATIO", "CRITICAL_PROB", "DODGE",
// "STAT_HIT", "MP", "RESISTANCE_POISON", "DPS"); "" for a stat without a name. The list sorts
// and the combat rules' stat texts both name stats through it.
#pragma once

#include <string>

#include "src/services/game/stat_enum.h"

namespace ns_unit {

std::string stat_name(stat_enum::index in_index);

}  // namespace ns_unit
