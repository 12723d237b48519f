#include "src/features/dungeon/dungeon_mgr.h"

#include <any>
#include <memory>
#include <vector>

#include "src/services/app/popup/popup_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/features/dungeon/converter_scene_dungeon_mgr.h"
#include "src/model/battle/stage/stage_info_mgr.h"
#include "src/model/battle/stage/stage_mgr.h"
#include "src/features/dungeon/dwarf/dungeon_dwarf_info_mgr.h"
#include "src/features/dungeon/dwarf/local_data.h"
#include "src/features/dungeon/flame/dungeon_flame_info_mgr.h"
#include "src/features/dungeon/flame/local_data.h"
#include "src/features/dungeon/gate/dungeon_gate_info_mgr.h"
#include "src/features/dungeon/gate/local_data.h"
#include "src/features/dungeon/vorun/dungeon_vorun_info_mgr.h"
#include "src/features/dungeon/vorun/local_data.h"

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

int dungeon_mgr::get_need_lv(dungeon_enum::index in_dungeon_index) const {
  if (in_dungeon_index <= dungeon_enum::index::NONE || in_dungeon_index >= dungeon_enum::index::END) return -1;
  return 1;
}

int dungeon_mgr::get_need_chapter(dungeon_enum::index in_dungeon_index) const {
  switch (in_dungeon_index) {
    case dungeon_enum::index::DWARF:
    case dungeon_enum::index::GATE:
      return 1;
    case dungeon_enum::index::FLAME:
      return 2;
    case dungeon_enum::index::VORUN:
      return 5;
    default:
      return -1;
  }
}

bool dungeon_mgr::is_stage_arrived(int in_lv, int in_chapter) const {
  if (in_lv < 1 || in_chapter < 1) return false;
  return ns_stage::stage_info_mgr::instance().get_chapter(in_lv) >= in_chapter;
}

int dungeon_mgr::get_select_lv(dungeon_enum::index in_dungeon_index) const {
  switch (in_dungeon_index) {
    case dungeon_enum::index::DWARF:
      return dwarf::dungeon_dwarf_info_mgr::instance().select_lv();
    case dungeon_enum::index::GATE:
      return gate::dungeon_gate_info_mgr::instance().select_lv();
    case dungeon_enum::index::FLAME:
      return flame::dungeon_flame_info_mgr::instance().select_lv();
    case dungeon_enum::index::VORUN:
      return vorun::dungeon_vorun_info_mgr::instance().select_lv();
    default:
      return -1;
  }
}

std::shared_ptr<dwarf::dungeon_dwarf_data> dungeon_mgr::get_dwarf_data(int in_lv) const {
  return dwarf::local_data::instance().get_data_using_lv(in_lv);
}
std::shared_ptr<flame::dungeon_flame_data> dungeon_mgr::get_flame_data(int in_lv) const {
  return flame::local_data::instance().get_data_using_lv(in_lv);
}
std::shared_ptr<gate::dungeon_gate_data> dungeon_mgr::get_gate_data(int in_lv) const {
  return gate::local_data::instance().get_data_using_lv(in_lv);
}
std::shared_ptr<vorun::dungeon_vorun_data> dungeon_mgr::get_vorun_data(int in_lv) const {
  return vorun::local_data::instance().get_data_using_lv(in_lv);
}

ns_unit::monster::monster_enum::index dungeon_mgr::get_vorun_monster_index(int in_lv) const {
  if (in_lv < 1) return ns_unit::monster::monster_enum::index::NONE;
  const ns_stage::stage_mgr& stages = ns_stage::stage_mgr::instance();
  return stages.get_vorun_index(ns_stage::stage_mgr::get_chapter_index(in_lv));
}

ns_property::property_enum::index dungeon_mgr::get_monster_property_dwarf(int in_lv) const {
  return util_monster_buff_dwarf_.get_property(in_lv);
}
ns_property::property_enum::index dungeon_mgr::get_monster_property_flame(int in_lv) const {
  return util_monster_buff_flame_.get_property(in_lv);
}
ns_property::property_enum::index dungeon_mgr::get_monster_property_vorun(int in_lv) const {
  return util_monster_buff_vorun_.get_property(in_lv);
}

float dungeon_mgr::get_monster_dodge_ratio_dwarf(int in_lv) const {
  return util_monster_buff_dwarf_.get_ratio_dodge(in_lv);
}
float dungeon_mgr::get_monster_dodge_ratio_flame(int in_lv) const {
  return util_monster_buff_flame_.get_ratio_dodge(in_lv);
}
float dungeon_mgr::get_monster_dodge_ratio_vorun(int in_lv) const {
  return util_monster_buff_vorun_.get_ratio_dodge(in_lv);
}

bool dungeon_mgr::make_monster_ability_dwarf(ns_ability::ability_container* io_ability_data, int in_lv,
                                             ns_property::property_enum::index in_property_defense) const {
  return util_monster_buff_dwarf_.make_ability(io_ability_data, in_lv, in_property_defense);
}

bool dungeon_mgr::make_monster_ability_flame(ns_ability::ability_container* io_ability_data, int in_lv,
                                             ns_property::property_enum::index in_property_defense) const {
  return util_monster_buff_flame_.make_ability(io_ability_data, in_lv, in_property_defense);
}

bool dungeon_mgr::make_monster_ability_vorun(ns_ability::ability_container* io_ability_data, int in_lv,
                                             ns_property::property_enum::index in_property_defense) const {
  return util_monster_buff_vorun_.make_ability(io_ability_data, in_lv, in_property_defense);
}

}  // namespace ns_dungeon
