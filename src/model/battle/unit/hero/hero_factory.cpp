#include "src/model/battle/unit/hero/hero_factory.h"

#include "src/services/app/scene/scene_mgr.h"
#include "src/model/battle/unit/hero/hero_mgr.h"
#include "src/model/battle/unit/unit_mgr.h"
#include "src/features/berserker/berserker_mgr.h"
#include "src/features/berserker_equip/berserker_equip_info_mgr.h"
#include "src/features/equipment_equip/equipment_equip_info_mgr.h"

namespace ns_unit::hero {

namespace {

ns_scene::scene_enum::index current_scene() {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  return scenes ? scenes->current_scene_index() : ns_scene::scene_enum::index::NONE;
}

}  // namespace

int hero_factory::get_berserker_index(ns_team::team_enum::team_type in_team) {
  if (in_team != ns_team::team_enum::team_type::MY_TEAM && in_team != ns_team::team_enum::team_type::ENEMY_TEAM) {
    return static_cast<int>(ns_berserker::berserker_enum::index::DEFAULT);
  }
  return static_cast<int>(ns_berserker_equip::berserker_equip_info_mgr::get_berserker_index(in_team, current_scene(), -1));
}

int hero_factory::get_armor_index(const hero_make_data* in_make_data) {
  if (!in_make_data) return -1;
  if (in_make_data->team() == ns_team::team_enum::team_type::OTHER_TEAM) return in_make_data->armor_index();
  const auto* store = ns_equipment_equip::equipment_equip_info_mgr::get_info_mgr(in_make_data->team());
  const auto* set = store ? store->get_equip_info(current_scene(), -1) : nullptr;
  return set ? set->get_equipment_index(ns_equipment::equipment_enum::type::ARMOR) : -1;
}

unit* hero_factory::make(const std::shared_ptr<unit_make_data>& in_make_data) {
  const auto record = std::dynamic_pointer_cast<hero_make_data>(in_make_data);
  if (!record) return set_fail_log("hero_make_data null"), nullptr;
  const std::shared_ptr<hero_data> row = hero_mgr::instance().get_data(static_cast<hero_enum::index>(record->index()));
  if (!row) return set_fail_log("unit_data null"), nullptr;
  if (ns_berserker::berserker_mgr::instance().is_berserker_ing(record->team())) {
    record->set_berserker_index(get_berserker_index(record->team()));
    record->set_armor_index(-1);
  } else {
    record->set_berserker_index(-1);
    record->set_armor_index(get_armor_index(record.get()));
  }
  const bool is_auto_find = record->team() != ns_team::team_enum::team_type::OTHER_TEAM;
  const std::string filename = hero_mgr::instance().get_filename(record->team(), row.get(), record->armor_index(),
                                                                 static_cast<ns_berserker::berserker_enum::index>(record->berserker_index()),
                                                                 is_auto_find);
  if (filename.empty()) return set_fail_log("file name empty"), nullptr;
  const std::string path = unit_mgr::instance().get_file_path(unit_enum::unit_type::HERO, filename);
  if (path.empty()) return set_fail_log("file path null"), nullptr;
  return make_from_template(path, record);
}

}  // namespace ns_unit::hero
