// ns_chat::block_manage::list: the blocked players in the order of blocking.
#pragma once

#include "src/features/chat/ui/block_manage/item.h"
#include "src/features/chat/ui/block_manage/item_data.h"
#include "src/framework/list_view/list_view_controller_ui_v.h"

namespace ns_chat::block_manage {

class list : public ListView::ListViewControllerUI_V<item_data, item> {
 public:
  static constexpr const char* TAG = "ns_chat.block_manage.list";
  static constexpr const char* ITEM_TEMPLATE = "prefab/popup/chat/chat_block_manage_item";

  // The rows again; false before the list is set up or with nobody blocked.
  bool make_items();
};

}  // namespace ns_chat::block_manage
