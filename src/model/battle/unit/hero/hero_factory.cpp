/*
 * Turns a make record into a hero actor in steps that each end in a logged reason and null on
 * failure: cast the record, find the table row, settle the look, resolve the template's file name
 * and path, then instantiate. The look is written back into the caller's record, and the name
 * lookup reads it from there, so it must be settled first.
 */
#include "src/model/battle/unit/hero/hero_factory.h"

#include "src/model/battle/objects/berserker/berserker_enum.h"
#include "src/model/battle/objects/berserker/berserker_mode_mgr.h"
#include "src/model/battle/unit/hero/hero_mgr.h"
#include "src/model/battle/unit/unit_mgr.h"

namespace ns_unit::hero {

int hero_factory::get_berserker_index(ns_team::team_enum::team_type in_team) {
  // Any other team gets DEFAULT before the kit is asked; for the two sides a missing kit gives
  // NONE.
  if (in_team != ns_team::team_enum::team_type::MY_TEAM && in_team != ns_team::team_enum::team_type::ENEMY_TEAM) {
    return static_cast<int>(ns_berserker::berserker_enum::index::DEFAULT);
  }
  const hero_kit* kit = hero_mgr::instance().kit();
  return static_cast<int>(kit ? kit->berserker_index(in_team) : ns_berserker::berserker_enum::index::NONE);
}

int hero_factory::get_armor_index(const hero_make_data* in_make_data) {
  if (!in_make_data) return -1;
  if (in_make_data->team() == ns_team::team_enum::team_type::OTHER_TEAM) return in_make_data->armor_index();
  const hero_kit* kit = hero_mgr::instance().kit();
  return kit ? kit->armor_index(in_make_data->team()).value_or(-1) : -1;
}

unit* hero_factory::make(const std::shared_ptr<unit_make_data>& in_make_data) {
  const auto record = std::dynamic_pointer_cast<hero_make_data>(in_make_data);
  if (!record) return set_fail_log("hero_make_data null"), nullptr;
  const std::shared_ptr<hero_data> row = hero_mgr::instance().get_data(static_cast<hero_enum::index>(record->index()));
  if (!row) return set_fail_log("unit_data null"), nullptr;
  // Both fields are written in either branch, so a record used before keeps no stale look: a form
  // comes with armour -1, an armour with form -1. For OTHER_TEAM the armour branch just writes the
  // record's own value back.
  if (ns_berserker::berserker_mode_mgr::instance().is_berserker_ing(record->team())) {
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
