// ns_ability::ability_container_data_stat: a container entry of a STAT_CHANGE ability: the values
// each source added (at most one item per source), summed over every source. The base maker is
// the first source.
#pragma once

#include <memory>
#include <vector>

#include "src/model/battle/rules/ability/ability_container_data.h"
#include "src/model/battle/rules/ability/ability_container_data_stat_item.h"

namespace ns_ability {

class ability_container_data_stat : public ability_container_data {
 public:
  using buff_type = ns_unit::stat_enum::buff_type;
  using item_ptr = std::shared_ptr<ability_container_data_stat_item>;

  // The first source's item with the value.
  ability_container_data_stat(buff_type in_buff_type, team_type in_maker_team, int in_maker_unit_id, float in_value);
  // The base maker and a copy of every item.
  ability_container_data_stat(const ability_container_data_stat& in_src);

  // The value goes to that source's item, or to a new item of it; the item's answer, or true
  // for a new item.
  bool add_item(buff_type in_buff_type, team_type in_maker_team, int in_maker_unit_id, float in_value);
  int count() const { return static_cast<int>(items_.size()); }
  // Null outside the list.
  item_ptr get_item(int in_position) const;
  // That source's item, or null.
  item_ptr get_item(team_type in_maker_team, int in_maker_unit_id) const;
  // Removes that source's item; true when there was one.
  bool remove_item(team_type in_maker_team, int in_maker_unit_id);
  // That source's total; 0 without an item.
  float get_value_using_maker(team_type in_maker_team, int in_maker_unit_id) const;
  // Every source's total.
  float value() const;
  // Adds each of the source entry's items to the item of the same maker (a copy of it when there
  // is none); false for none, else whether the source had an item.
  bool copy(const ability_container_data_stat* in_src);

  float get_value_debug() const override { return value(); }
  // True when any item has that maker.
  bool is_proper_maker(team_type in_team, int in_unit_id) const override;

 private:
  std::vector<item_ptr> items_;
};

}  // namespace ns_ability
