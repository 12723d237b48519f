// ns_raid_nightcat::standard_data_mgr: the raid's season reward standards the server sends: a
// success table and a failure table, each a list of rows sorted by the first rank of the row's
// band (a band runs to the rank before the next row's; the last is open). Read once a process:
// the standards request is not sent again while the success table holds a row. Plain
// process-wide manager, main thread only.
#pragma once

#include <memory>
#include <vector>

#include "src/features/raid/raid_enum.h"
#include "src/model/player/reward_data.h"

namespace ns_raid_nightcat {

// One row of a reward table.
struct standard_data_reward {
  ns_raid::raid_enum::REWARD_TYPE type = ns_raid::raid_enum::REWARD_TYPE::SUCC;
  int rank = -1;
  ns_reward::reward_data reward_data;
};

class standard_data_mgr {
 public:
  static constexpr const char* TAG = "ns_raid_nightcat.standard_data_mgr";
  using reward_type = ns_raid::raid_enum::REWARD_TYPE;
  using row_ptr = std::shared_ptr<standard_data_reward>;
  using list = std::vector<row_ptr>;

  static standard_data_mgr& instance();

  // Appends a row to its type's table; false for a rank of 0 or less, a missing or invalid
  // reward, or a type that is neither SUCC nor FAIL. Rows of one rank are all kept.
  bool add_item(reward_type in_type, int in_rank, const ns_reward::reward_data* in_reward);
  // The table of SUCC or FAIL; null for any other value.
  const list* get_items(reward_type in_type) const;
  const list& items_reward_succ() const { return items_reward_succ_; }
  const list& items_reward_fail() const { return items_reward_fail_; }
  bool is_reward_succ_exist() const { return !items_reward_succ_.empty(); }

  // Ascending by rank, a null row last; false for a missing list.
  bool sort_item_reward_succ() { return sort_item_reward_internal(&items_reward_succ_); }
  bool sort_item_reward_fail() { return sort_item_reward_internal(&items_reward_fail_); }
  static bool sort_item_reward_internal(list* io_list);

  // Both tables empty.
  void init();
  bool reset() {
    init();
    return true;
  }

 private:
  standard_data_mgr() = default;

  list items_reward_succ_;
  list items_reward_fail_;
};

}  // namespace ns_raid_nightcat
