/*
 * Pairs one target with one ability container, so that whatever is published for the same units
 * gathers in a single place. The target is copied at construction and not changed here afterwards,
 * while the container is filled, asked and emptied through thin calls that add the buff source and
 * the maker.
 */
#include "src/model/battle/objects/global_buff/global_buff_ability_data.h"

#include <string>

namespace ns_global_buff {

namespace {

const char* team_name(global_buff_ability_data::team_type in_team) {
  switch (in_team) {
    case global_buff_ability_data::team_type::MY_TEAM:
      return "MY_TEAM";
    case global_buff_ability_data::team_type::ENEMY_TEAM:
      return "ENEMY_TEAM";
    case global_buff_ability_data::team_type::OTHER_TEAM:
      return "OTHER_TEAM";
    // Any other side still yields a usable container name: MY_TEAM gives "global_MY_TEAM", a
    // target without a side "global_NONE".
    default:
      return "NONE";
  }
}

}  // namespace

global_buff_ability_data::global_buff_ability_data(const global_buff_target_data& in_target) : target_data_(in_target) {
  data_.set_unit_name(std::string("global_") + team_name(in_target.get_team_type()));
}

bool global_buff_ability_data::add(ns_unit::stat_enum::buff_type in_buff_type, team_type in_maker_team,
                                   int in_maker_unit_id, const ns_ability::ability_stat_data* in_data) {
  return data_.refresh_ability(in_data, true, in_buff_type, in_maker_team, in_maker_unit_id);
}

float global_buff_ability_data::get_ratio(ns_ability::ability_enum::index in_index) const {
  return data_.get_ratio(in_index, true);
}

std::shared_ptr<ns_ability::ability_stat_data> global_buff_ability_data::get_ability_data(
    ns_ability::ability_enum::index in_index) const {
  return data_.get_ability_stat_data(in_index);
}

bool global_buff_ability_data::reset() {
  data_.reset();
  return true;
}

bool global_buff_ability_data::is_same_target(const global_buff_target_data* in_target) const {
  // Made once, on the first call, so a null target goes through the same equality test as a real
  // one.
  static const global_buff_target_data none(team_type::NONE);
  return target_data_ == (in_target ? *in_target : none);
}

}  // namespace ns_global_buff
