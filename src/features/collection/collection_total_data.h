// ns_collection::collection_total_data: the sum of the ratios the held collections add, per
// ability, for the total line of the collection page. A value object made for one drawing.
#pragma once

#include "src/model/battle/rules/ability_enum.h"
#include "src/model/battle/rules/ability/ability_stat_data.h"
#include "src/framework/core/data_struct.h"

namespace ns_collection {

class collection_total_data {
 public:
  static constexpr const char* TAG = "ns_collection.collection_total_data";
  using ability_index = ns_ability::ability_enum::index;

  // False for null.
  bool add_item(const ns_ability::ability_stat_data* in_ability);
  // False for NONE or a ratio that counts as 0; else the ability's sum grows by the ratio.
  bool add_item(ability_index in_index, float in_ratio);
  // The sum; 0 for an ability never added.
  float get_ratio(ability_index in_index) const;

 private:
  data_struct<ability_index, float> items_;
};

}  // namespace ns_collection
