// ns_pick::result::list: the result grid, filled one entry at a time by the reveal and kept
// scrolled to its newest line.
#pragma once

#include <memory>

#include "src/features/pick/ui/result/item.h"
#include "src/features/pick/ui/result/item_data.h"
#include "src/framework/list_view/list_view_controller_ui_hv.h"

namespace ns_pick::result {

class list : public ListView::ListViewControllerUI_HV<item_data, item> {
 public:
  static constexpr const char* TAG = "ns_pick.result.list";

  // Appends one entry, updates the view and scrolls to the newest line; false for no reward or
  // before the list is set up.
  bool make_item(const std::shared_ptr<ns_reward::reward_data>& in_reward, float in_delay, int in_unique_lv);
  // Recycles every entry.
  bool reset();
};

}  // namespace ns_pick::result
