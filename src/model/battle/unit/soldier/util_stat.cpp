#include "src/model/battle/unit/soldier/util_stat.h"

#include "src/model/battle/unit/soldier/local_data.h"
#include "src/model/battle/unit/unit_mgr.h"

namespace ns_unit::soldier {

bool util_stat::base_stat(soldier_enum::index in_index, unit_stat* io_stat) const {
  if (!io_stat) return false;
  const auto row = local_data::instance().get_data_using_index(static_cast<int>(in_index));
  if (!row || !row->base_stat()) return false;
  io_stat->reset();
  io_stat->set_using_base_stat(row->base_stat().get());
  return true;
}

bool util_stat::refresh_stat(soldier_enum::index in_index, unit_stat* io_stat,
                             ns_ability::ability_container* io_ability_data, ns_scene::scene_enum::index in_scene_index,
                             ns_team::team_enum::team_type in_team, int, bool, const ns_unit::unit*) const {
  if (!io_stat || !io_ability_data || !base_stat(in_index, io_stat)) return false;
  const unit_mgr& units = unit_mgr::instance();
  // The container holds the team-wide buffs of the last refresh only: what the store no longer
  // holds leaves with it.
  io_ability_data->reset();
  units.refresh_global_buff_ability(io_ability_data, in_team, unit_enum::unit_type::SOLDIER, static_cast<int>(in_index),
                                    in_scene_index, nullptr);
  return units.refresh_buff_stat(in_team, in_scene_index, unit_enum::unit_type::SOLDIER, static_cast<int>(in_index),
                                 io_stat, io_ability_data, true);
}

}  // namespace ns_unit::soldier
