#include "src/features/mission/daily/mission_daily_data.h"

#include <utility>

#include "src/services/game/lang_mgr.h"
#include "src/features/dungeon/dungeon_mgr.h"

namespace ns_mission::daily {

void mission_daily_data::load(mission_daily_enum::index in_index, std::string in_name_lang, int in_complete_value) {
  index_ = in_index;
  name_lang_ = std::move(in_name_lang);
  complete_value_ = in_complete_value;
  reset_str();
}

bool mission_daily_data::reset_str() {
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
