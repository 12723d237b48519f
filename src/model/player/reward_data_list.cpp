/*
 * Keeps the merging rules of the list: the adds look an entry up by type and index, join the
 * amount in the form the entry holds, and append when there is none. A 64-bit entry turns big when
 * a big amount joins it, and no add turns it back. Lookups hand out the shared entry itself, so a
 * change made through it changes the list.
 */
#include "src/model/player/reward_data_list.h"

#include <limits>

namespace ns_reward {

bool reward_data_list::clone(const reward_data_list* in_src) {
  if (!in_src) return false;
  std::vector<item_ptr> copy;
  for (const item_ptr& item : in_src->items_) {
    if (item && item->is_valid()) copy.push_back(std::make_shared<reward_data>(*item));
  }
  // Read before items_ is replaced, because in_src may be this list. It tells of entries in the
  // source, not of copies made: a source holding only invalid entries answers true and leaves this
  // list empty.
  const bool had = !in_src->items_.empty();
  items_ = std::move(copy);
  return had;
}

bool reward_data_list::add_item(const reward_data* in_data) {
  if (!in_data) return false;
  if (in_data->has_value_infinity()) return add_item(in_data->type(), in_data->index(), in_data->value_infinity());
  return add_item(in_data->type(), in_data->index(), in_data->value());
}

bool reward_data_list::add_item(reward_enum::type in_type, int in_index, std::int64_t in_value) {
  if (in_type == reward_enum::type::NONE || in_index < 0 || in_value < 1) return false;
  if (item_ptr found = get_item(in_type, in_index)) {
    if (found->has_value_infinity()) {
      // The entry keeps its big form; the 64-bit amount joins it exactly.
      const number add(in_value);
      return found->add_value_infinity(&add);
    }
    // Compares by subtraction, since the sum itself could overflow. An entry 5 below the maximum
    // accepts 5 more but refuses 6 and keeps its amount.
    if (found->value() > std::numeric_limits<std::int64_t>::max() - in_value) return false;
    found->set_value(found->value() + in_value);
    return true;
  }
  items_.push_back(std::make_shared<reward_data>(in_type, in_index, in_value));
  return true;
}

bool reward_data_list::add_item(reward_enum::type in_type, int in_index, const number* in_value) {
  if (in_type == reward_enum::type::NONE || in_index < 0 || !in_value) return false;
  if (item_ptr found = get_item(in_type, in_index)) {
    if (found->has_value_infinity()) return found->add_value_infinity(in_value);
    // A 64-bit entry meeting a big amount becomes a big entry holding the exact sum.
    number sum(in_value);
    // The sum is built apart, so a refused add leaves the entry as it was. An own amount of 0 or
    // less is left out. The result is assigned into the existing object, so holders of the entry's
    // pointer see the new amount.
    if (found->value() > 0) {
      const number own(found->value());
      if (!sum.add(&own, true)) return false;
    }
    *found = reward_data(in_type, in_index, &sum);
    return true;
  }
  items_.push_back(std::make_shared<reward_data>(in_type, in_index, in_value));
  return true;
}

// The first match wins, which matters after clone, as that copies entries without merging them.
reward_data_list::item_ptr reward_data_list::get_item(reward_enum::type in_type, int in_index) const {
  if (in_type == reward_enum::type::NONE || in_index < 0) return nullptr;
  for (const item_ptr& item : items_) {
    if (item && item->type() == in_type && item->index() == in_index) return item;
  }
  return nullptr;
}

// A lone int is the position in the list, not the reward's index.
reward_data_list::item_ptr reward_data_list::get_item(int in_position) const {
  if (in_position < 0 || in_position >= count()) return nullptr;
  return items_[static_cast<std::size_t>(in_position)];
}

bool reward_data_list::is_valid() const {
  if (items_.empty()) return false;
  for (const item_ptr& item : items_) {
    if (!item || !item->is_valid()) return false;
  }
  return true;
}

}  // namespace ns_reward
