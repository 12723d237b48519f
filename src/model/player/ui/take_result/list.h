// ns_reward::take_result::list: the vertical list of the reward result popup, one row per granted
// reward in the list's order.
#pragma once

#include "engine/core/app.h"
#include "src/framework/list_view/list_view_controller_ui_v.h"
#include "src/model/player/reward_data_list.h"
#include "src/model/player/ui/take_result/item.h"
#include "src/model/player/ui/take_result/item_data.h"

namespace ns_reward::take_result {

class list : public ListView::ListViewControllerUI_V<item_data, item> {
 public:
  static constexpr const char* TAG = "ns_reward.take_result.list";

  // Rebuilds the rows: every valid entry (a type and a positive amount) in order, the others
  // skipped. False before the list is set up, and for a missing or empty reward list.
  bool make_items(const ns_reward::reward_data_list* in_list);
};

}  // namespace ns_reward::take_result
