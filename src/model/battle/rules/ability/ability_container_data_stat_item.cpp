/*
 * Keeps one maker's stat-buff amounts as a running sum per kind and answers totals from those
 * sums. The value constructor and copy both feed add_value, which refuses zero amounts and kind
 * NONE, while clone empties the store and refills it through copy. The pointer constructor takes
 * over the whole store directly instead.
 */
#include "src/model/battle/rules/ability/ability_container_data_stat_item.h"

namespace ns_ability {

ability_container_data_stat_item::ability_container_data_stat_item(buff_type in_buff_type, team_type in_maker_team,
                                                                   int in_maker_unit_id, float in_value)
    : maker_team_(in_maker_team), maker_unit_id_(in_maker_unit_id) {
  add_value(in_buff_type, in_value);
}

ability_container_data_stat_item::ability_container_data_stat_item(const ability_container_data_stat_item* in_src) {
  if (!in_src) return;
  maker_team_ = in_src->maker_team_;
  maker_unit_id_ = in_src->maker_unit_id_;
  items_ = in_src->items_;
}

float ability_container_data_stat_item::total_value() const {
  float total = 0.0f;
  for (buff_type key : items_.index_list()) total += items_.get_item(key);
  return total;
}

bool ability_container_data_stat_item::add_value(buff_type in_buff_type, float in_value) {
  if (in_value == 0.0f || in_buff_type == buff_type::NONE) return false;
  // A kind stays listed once added, even when its sum returns to zero: 5 and then -5 leave the key
  // in index_list with value 0.
  if (float* cell = items_.find(in_buff_type)) {
    *cell += in_value;
  } else {
    items_.add(in_buff_type, in_value);
  }
  return true;
}

bool ability_container_data_stat_item::copy(const ability_container_data_stat_item* in_src) {
  if (!in_src) return false;
  // The source may be this item: walk a snapshot of its values.
  const data_struct<buff_type, float> values = in_src->items_;
  for (buff_type key : values.index_list()) {
    if (key == buff_type::NONE) continue;
    const float value = values.get_item(key);
    if (value != 0.0f) add_value(key, value);
  }
  // Judged by the keys, so a source whose sums are all 0 answers true although nothing was added.
  return !values.index_list().empty();
}

bool ability_container_data_stat_item::clone(const ability_container_data_stat_item* in_src) {
  if (!in_src) return false;
  // Without this stop the reset below would empty the very store that copy then reads.
  if (in_src == this) return true;
  maker_team_ = in_src->maker_team_;
  maker_unit_id_ = in_src->maker_unit_id_;
  items_.reset();
  copy(in_src);
  return true;
}

float ability_container_data_stat_item::get_buff_value(buff_type in_buff_type) const {
  if (in_buff_type == buff_type::NONE) return 0.0f;
  return items_.get_item(in_buff_type);
}

float* ability_container_data_stat_item::get_buff_value_encyprt(buff_type in_buff_type) {
  return items_.find(in_buff_type);
}

}  // namespace ns_ability
