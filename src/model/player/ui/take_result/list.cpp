/*
 * Turns a reward list into data items and then updates the view once, after the loop; the result
 * is true even if every entry was skipped.
 */
#include "src/model/player/ui/take_result/list.h"

#include <memory>

namespace ns_reward::take_result {

bool list::make_items(const ns_reward::reward_data_list* in_list) {
  if (!data_items()) return false;
  // Runs before the reward list is checked, so a null or empty list still recycles the old rows.
  RecycleAll();
  if (!in_list || in_list->count() == 0) return false;
  for (int i = 0; i < in_list->count(); ++i) {
    std::shared_ptr<ns_reward::reward_data> reward = in_list->get_item(i);
    if (reward && reward->is_valid()) AddDataItem(std::make_shared<item_data>(reward));
  }
  ViewUpdate(true);
  return true;
}

}  // namespace ns_reward::take_result
