// ns_global_buff::global_buff_ability_data: one target of a part of the team-wide buff store:
// which units it reaches (its own copy of the target data) and the abilities published for them,
// merged in one ability container ("global_" and the target side's name). Owned by its part.
#pragma once

#include <memory>

#include "src/model/battle/objects/global_buff/global_buff_target_data.h"
#include "src/model/battle/rules/ability/ability_container.h"

namespace ns_global_buff {

class global_buff_ability_data {
 public:
  static constexpr const char* TAG = "ns_global_buff.global_buff_ability_data";
  using team_type = global_buff_target_data::team_type;
  using unit_type_t = global_buff_target_data::unit_type_t;
  using range_type_t = global_buff_target_data::range_type_t;

  explicit global_buff_ability_data(const global_buff_target_data& in_target);

  // Merges one ability into the container under the part's stat source and its maker.
  bool add(ns_unit::stat_enum::buff_type in_buff_type, team_type in_maker_team, int in_maker_unit_id,
           const ns_ability::ability_stat_data* in_data);
  // The container's ratio (with its use check) and record of an ability.
  float get_ratio(ns_ability::ability_enum::index in_index) const;
  std::shared_ptr<ns_ability::ability_stat_data> get_ability_data(ns_ability::ability_enum::index in_index) const;
  // Every ability out; true.
  bool reset();
  // All five target fields equal; a missing target reads as all -1.
  bool is_same_target(const global_buff_target_data* in_target) const;

  team_type team_type_of() const { return target_data_.get_team_type(); }
  unit_type_t unit_type() const { return target_data_.unit_type(); }
  int unit_index() const { return target_data_.unit_index(); }
  range_type_t range_type() const { return target_data_.range_type(); }
  int sub_type() const { return target_data_.sub_type(); }
  const global_buff_target_data& target_data() const { return target_data_; }
  ns_ability::ability_container& data() { return data_; }
  const ns_ability::ability_container& data() const { return data_; }

 private:
  global_buff_target_data target_data_;
  ns_ability::ability_container data_;
};

}  // namespace ns_global_buff
