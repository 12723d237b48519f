// ns_global_buff::global_buff_target_data: which units a team-wide buff entry reaches: a side
// and, each -1 for "any", a unit kind (TEAM for a team-level entry, EXCEPT_HERO for every kind
// but the hero), one unit of that kind, an attack range and a unit sub-kind. A plain value.
#pragma once

#include "src/model/battle/unit/unit_enum.h"
#include "src/services/game/team_enum.h"

namespace ns_global_buff {

class global_buff_target_data {
 public:
  static constexpr const char* TAG = "ns_global_buff.global_buff_target_data";
  using team_type = ns_team::team_enum::team_type;
  using unit_type_t = ns_unit::unit_enum::unit_type;
  using range_type_t = ns_unit::unit_enum::range_type;

  // Every unit of the side.
  explicit global_buff_target_data(team_type in_team_type) : team_type_(in_team_type) {}
  global_buff_target_data(const global_buff_target_data&) = default;
  global_buff_target_data& operator=(const global_buff_target_data&) = default;

  team_type get_team_type() const { return team_type_; }
  unit_type_t unit_type() const { return unit_type_; }
  void set_unit_type(unit_type_t in_value) { unit_type_ = in_value; }
  int unit_index() const { return unit_index_; }
  void set_unit_index(int in_value) { unit_index_ = in_value; }
  range_type_t range_type() const { return range_type_; }
  void set_range_type(range_type_t in_value) { range_type_ = in_value; }
  int sub_type() const { return sub_type_; }
  void set_sub_type(int in_value) { sub_type_ = in_value; }

  // All five fields equal.
  bool operator==(const global_buff_target_data&) const = default;

 private:
  team_type team_type_ = team_type::NONE;
  unit_type_t unit_type_ = unit_type_t::NONE;
  int unit_index_ = -1;
  range_type_t range_type_ = range_type_t::NONE;
  int sub_type_ = -1;
};

}  // namespace ns_global_buff
