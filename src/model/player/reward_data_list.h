// ns_reward::reward_data_list: rewards in order of first appearance, one entry per
// (type, index); adding an existing key merges the amounts exactly, across the two forms.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "src/model/player/reward_data.h"

namespace ns_reward {

class reward_data_list {
 public:
  using number = lib_infinity_number::infinity_number;
  using item_ptr = std::shared_ptr<reward_data>;

  reward_data_list() = default;
  // Deep copies of the source's valid entries.
  explicit reward_data_list(const reward_data_list* in_src) {
    if (in_src) clone(in_src);
  }

  void init() { items_.clear(); }
  // Clears, then appends deep copies of the valid source entries (no merging); false for no
  // source, else whether the source had an entry.
  bool clone(const reward_data_list* in_src);
  bool add_item(const reward_data* in_data);
  bool add_item(reward_enum::type in_type, int in_index, std::int64_t in_value);
  bool add_item(reward_enum::type in_type, int in_index, const number* in_value);
  item_ptr get_item(reward_enum::type in_type, int in_index) const;
  item_ptr get_item(int in_position) const;
  std::vector<item_ptr>& items() { return items_; }
  const std::vector<item_ptr>& items() const { return items_; }
  int count() const { return static_cast<int>(items_.size()); }
  // At least one entry and every entry valid.
  bool is_valid() const;

 private:
  std::vector<item_ptr> items_;
};

}  // namespace ns_reward
