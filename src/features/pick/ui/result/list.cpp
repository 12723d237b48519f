/*
 * Adds entries to the result grid and empties it for a refill.
 */
#include "src/features/pick/ui/result/list.h"

namespace ns_pick::result {

bool list::make_item(const std::shared_ptr<ns_reward::reward_data>& in_reward, float in_delay, int in_unique_lv) {
  if (!in_reward || !data_items()) return false;
  AddDataItem(std::make_shared<item_data>(in_reward, in_delay, in_unique_lv));
  ViewUpdate(true);
  // Read after the first update, so that the new entry counts; the second update shows the view
  // there.
  scrollOffset = min_scroll_offset();
  ViewUpdate(true);
  return true;
}

bool list::reset() {
  if (!data_items()) return false;
  RecycleAll();
  ViewUpdate(true);
  return true;
}

}  // namespace ns_pick::result
