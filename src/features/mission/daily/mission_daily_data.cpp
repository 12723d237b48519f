/*
 * Turns a raw table row into the typed mission row and composes its display name from the language
 * text, the goal and, for two missions, a dungeon name.
 */
#include "src/features/mission/daily/mission_daily_data.h"

#include <utility>

#include "src/services/game/lang_mgr.h"
#include "src/features/dungeon/dungeon_mgr.h"

namespace ns_mission::daily {

void mission_daily_data::load(const json_data& in_data) {
  index_ = static_cast<mission_daily_enum::index>(in_data.i);
  name_lang_ = in_data.n;
  complete_value_ = in_data.c_c;
  reward_data_ = ns_reward::reward_data(static_cast<ns_reward::reward_enum::type>(in_data.r_t), in_data.r_i, in_data.r_v);
  // Comes last because the name is built from the index, language key and goal set above.
  reset_str();
}

bool mission_daily_data::reset_str() {
  // Starts again from the language text, since the old name has its placeholders already filled.
  name_ = lang_mgr::fill_placeholder(lang_mgr::instance().get_text(name_lang_), 0, std::to_string(complete_value_));
  using d = ns_dungeon::dungeon_enum::index;
  if (index_ == mission_daily_enum::index::DUNGEON_DWARF) {
    name_ = lang_mgr::fill_placeholder(std::move(name_), 1, ns_dungeon::dungeon_mgr::instance().str_name(d::DWARF));
  } else if (index_ == mission_daily_enum::index::DUNGEON_FLAME) {
    name_ = lang_mgr::fill_placeholder(std::move(name_), 1, ns_dungeon::dungeon_mgr::instance().str_name(d::FLAME));
  }
  return true;
}

}  // namespace ns_mission::daily
