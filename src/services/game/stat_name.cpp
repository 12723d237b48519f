/*
 * Maps a stat to its language key and looks the text up on each call, so names change with the
 * loaded language. A stat also reads as "" while no language file is loaded.
 */
#include "src/services/game/stat_name.h"

#include "src/services/game/lang_mgr.h"

namespace ns_unit {

std::string stat_name(stat_enum::index in_index) {
  using index = stat_enum::index;
  const char* key = nullptr;
  switch (in_index) {
    case index::ATTACK: key = "ATK"; break;
    case index::HP: key = "HP"; break;
    case index::ATTACK_SPEED: key = "ATK_SPEED"; break;
    case index::MOVE_SPEED: key = "MOVE_SPEED"; break;
    case index::CRITICAL_RATIO: key = "CRITICAL_RATIO"; break;
    case index::CRITICAL_PROB: key = "CRITICAL_PROB"; break;
    case index::DODGE: key = "DODGE"; break;
    case index::HIT: key = "STAT_HIT"; break;
    case index::MP: key = "MP"; break;
    case index::RESISTANCE_POISON: key = "RESISTANCE_POISON"; break;
    case index::DPS: key = "DPS"; break;
    // NONE, END and MULTI end here, before the null key could be turned into a string_view.
    default: return {};
  }
  return lang_mgr::instance().get_text(key);
}

}  // namespace ns_unit
