// ns_message_box::inven::list: one row per held mail, in the list's order.
#pragma once

#include "src/features/message_box/ui/item.h"
#include "src/features/message_box/ui/item_data.h"
#include "src/framework/list_view/list_view_controller_ui_v.h"

namespace ns_message_box::inven {

class list : public ListView::ListViewControllerUI_V<item_data, item> {
 public:
  static constexpr const char* TAG = "ns_message_box.inven.list";
  // The row template's path.
  static constexpr const char* ITEM_TEMPLATE = "prefab/popup/message_box/message_box_manage_item";

  // Rebuilds the rows from the held mails; false before the list is set up or when none is held.
  bool remake();
};

}  // namespace ns_message_box::inven
