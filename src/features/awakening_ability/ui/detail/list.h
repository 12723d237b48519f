// ns_awakening_ability::detail::list: one row per option of the table, in key order.
#pragma once

#include "engine/core/app.h"
#include "src/framework/list_view/list_view_controller_ui_v.h"
#include "src/features/awakening_ability/ui/detail/item.h"
#include "src/features/awakening_ability/ui/detail/item_data.h"

namespace ns_awakening_ability::detail {

class list : public ListView::ListViewControllerUI_V<item_data, item> {
 public:
  static constexpr const char* TAG = "ns_awakening_ability.detail.list";

  // False before the list is set up.
  bool make_items();
};

}  // namespace ns_awakening_ability::detail
