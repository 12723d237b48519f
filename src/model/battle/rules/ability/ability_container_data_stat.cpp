/*
 * Holds a stat ability's value split by source, with one item per pair of maker team and unit id.
 * add_item and copy find a source's item by that pair and extend it, or append a new one, so a
 * pair does not occur twice. value sums the items when asked, so removing a source takes its share
 * out with nothing else to adjust. Items are created here and never null, which is why the loops
 * use them unchecked.
 */
#include "src/model/battle/rules/ability/ability_container_data_stat.h"

#include <algorithm>

namespace ns_ability {

// The list is still empty, so this add_item appends the first item, and a fresh entry always has
// one source.
ability_container_data_stat::ability_container_data_stat(buff_type in_buff_type, team_type in_maker_team,
                                                         int in_maker_unit_id, float in_value)
    : ability_container_data(in_maker_team, in_maker_unit_id) {
  add_item(in_buff_type, in_maker_team, in_maker_unit_id, in_value);
}

// Builds new items because copying the vector alone would share the pointers, and a change in one
// entry would then show in the other.
ability_container_data_stat::ability_container_data_stat(const ability_container_data_stat& in_src)
    : ability_container_data(in_src) {
  items_.reserve(in_src.items_.size());
  for (const item_ptr& item : in_src.items_) {
    items_.push_back(std::make_shared<ability_container_data_stat_item>(item.get()));
  }
}

// A known source gets the value added to its item under the buff type, and the result is then
// whatever the item reports; a new source always gives true.
bool ability_container_data_stat::add_item(buff_type in_buff_type, team_type in_maker_team, int in_maker_unit_id,
                                           float in_value) {
  if (item_ptr item = get_item(in_maker_team, in_maker_unit_id)) return item->add_value(in_buff_type, in_value);
  items_.push_back(
      std::make_shared<ability_container_data_stat_item>(in_buff_type, in_maker_team, in_maker_unit_id, in_value));
  return true;
}

// Positions follow the order in which sources were first added; removing one shifts the later ones
// down.
ability_container_data_stat::item_ptr ability_container_data_stat::get_item(int in_position) const {
  if (in_position < 0 || in_position >= count()) return nullptr;
  return items_[static_cast<std::size_t>(in_position)];
}

ability_container_data_stat::item_ptr ability_container_data_stat::get_item(team_type in_maker_team,
                                                                            int in_maker_unit_id) const {
  for (const item_ptr& item : items_) {
    if (item->maker_team() == in_maker_team && item->maker_unit_id() == in_maker_unit_id) return item;
  }
  return nullptr;
}

// Takes out the source's whole item, with the values of its different buff types. The entry may be
// left empty, and the container then drops it.
bool ability_container_data_stat::remove_item(team_type in_maker_team, int in_maker_unit_id) {
  auto it = std::find_if(items_.begin(), items_.end(), [&](const item_ptr& item) {
    return item->maker_team() == in_maker_team && item->maker_unit_id() == in_maker_unit_id;
  });
  if (it == items_.end()) return false;
  items_.erase(it);
  return true;
}

// A 0 can mean either an unknown source or an item whose total is 0.
float ability_container_data_stat::get_value_using_maker(team_type in_maker_team, int in_maker_unit_id) const {
  const item_ptr item = get_item(in_maker_team, in_maker_unit_id);
  return item ? item->total_value() : 0.0f;
}

// Computed afresh on each call: items totalling 0.10 and 0.05 give 0.15, and 0.05 once the first
// source is removed.
float ability_container_data_stat::value() const {
  float total = 0.0f;
  for (const item_ptr& item : items_) total += item->total_value();
  return total;
}

// Sources known to both entries are merged item by item, and the others are appended as new items,
// so the source entry keeps its own. False means no source or one without items.
bool ability_container_data_stat::copy(const ability_container_data_stat* in_src) {
  if (!in_src) return false;
  // The source may be this entry: walk a snapshot of its items.
  const std::vector<item_ptr> source = in_src->items_;
  for (const item_ptr& src_item : source) {
    if (item_ptr own = get_item(src_item->maker_team(), src_item->maker_unit_id())) {
      own->copy(src_item.get());
    } else {
      items_.push_back(std::make_shared<ability_container_data_stat_item>(src_item.get()));
    }
  }
  return !source.empty();
}

// Widens the base check, which knows a single maker, to each source with an item, so that any
// contributor can withdraw its share.
bool ability_container_data_stat::is_proper_maker(team_type in_team, int in_unit_id) const {
  return get_item(in_team, in_unit_id) != nullptr;
}

}  // namespace ns_ability
