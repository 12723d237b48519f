// ns_ability::ability_container_data_stat_item: one source's share of a STAT_CHANGE entry: the
// values it added, by stat-buff source kind, summed per kind. Owned by its entry.
#pragma once

#include <vector>

#include "src/framework/core/data_struct.h"
#include "src/services/game/stat_enum.h"
#include "src/services/game/team_enum.h"

namespace ns_ability {

class ability_container_data_stat_item {
 public:
  static constexpr const char* TAG = "ns_ability.ability_container_data_stat_item";
  using team_type = ns_team::team_enum::team_type;
  using buff_type = ns_unit::stat_enum::buff_type;

  // An item of that maker holding the value (none for a value of 0).
  ability_container_data_stat_item(buff_type in_buff_type, team_type in_maker_team, int in_maker_unit_id,
                                   float in_value);
  // A copy of the other item's maker and values; from none, an item of no maker and no values.
  explicit ability_container_data_stat_item(const ability_container_data_stat_item* in_src);

  team_type maker_team() const { return maker_team_; }
  int maker_unit_id() const { return maker_unit_id_; }
  const std::vector<buff_type>& index_list() const { return items_.index_list(); }
  // The sum of every kind's value.
  float total_value() const;

  // Adds the value under the kind; false for a value of 0 or kind NONE.
  bool add_value(buff_type in_buff_type, float in_value);
  // Adds each of the source's values; false for none, else whether the source had any kind.
  bool copy(const ability_container_data_stat_item* in_src);
  // Becomes the source's maker with only the source's values; false for none.
  bool clone(const ability_container_data_stat_item* in_src);
  // 0 when absent or for NONE.
  float get_buff_value(buff_type in_buff_type) const;
  // The stored value itself, for a caller that changes it in place; null when absent.
  float* get_buff_value_encyprt(buff_type in_buff_type);

 private:
  team_type maker_team_ = team_type::NONE;
  int maker_unit_id_ = -1;
  data_struct<buff_type, float> items_;
};

}  // namespace ns_ability
