#include "src/features/dungeon/dungeon_mgr.h"

#include <any>
#include <memory>
#include <vector>

#include "src/app/popup/popup_mgr.h"
#include "src/core/game/lang_mgr.h"
#include "src/features/dungeon/converter_scene_dungeon_mgr.h"

namespace ns_dungeon {

dungeon_mgr& dungeon_mgr::instance() {
  static dungeon_mgr mgr;
  return mgr;
}

std::string dungeon_mgr::str_name(ns_scene::scene_enum::index in_scene_index) const {
  return str_name(converter_scene_dungeon_mgr::instance().get_dungeon_index(in_scene_index));
}

std::string dungeon_mgr::str_name(dungeon_enum::index in_dungeon_index) const {
  const char* key = nullptr;
  switch (in_dungeon_index) {
    case dungeon_enum::index::DWARF:
      key = "DUNGEON_DWARF";
      break;
    case dungeon_enum::index::FLAME:
      key = "DUNGEON_FLAME";
      break;
    case dungeon_enum::index::GATE:
      key = "DUNGEON_GATE";
      break;
    case dungeon_enum::index::VORUN:
      key = "DUNGEON_VORUN";
      break;
    default:
      return std::string();
  }
  return lang_mgr::instance().get_text(key);
}

bool dungeon_mgr::show_overview(dungeon_enum::index in_dungeon_index) const {
  using popup = ns_popup::popup_enum::index;
  popup overview = popup::NONE;
  switch (in_dungeon_index) {
    case dungeon_enum::index::DWARF:
      overview = popup::DUNGEON_OVERVIEW_DWARF;
      break;
    case dungeon_enum::index::GATE:
      overview = popup::DUNGEON_OVERVIEW_GATE;
      break;
    case dungeon_enum::index::FLAME:
      overview = popup::DUNGEON_OVERVIEW_FLAME;
      break;
    case dungeon_enum::index::VORUN:
      overview = popup::DUNGEON_OVERVIEW_VORUN;
      break;
    default:
      return false;
  }
  return ns_popup::popup_mgr::instance().show(overview, std::make_shared<std::vector<std::any>>());
}

}  // namespace ns_dungeon
