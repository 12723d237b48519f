// ns_chat::manage::normal::list: the chat's message list, oldest at the top. A rebuild keeps a
// list that was at the bottom at the new bottom, and keeps the rows on screen in place when an
// older page arrives above them; blocked senders' messages are left out.
#pragma once

#include "src/features/chat/chat_enum.h"
#include "src/features/chat/ui/manage/item.h"
#include "src/features/chat/ui/manage/item_data.h"
#include "src/framework/list_view/list_view_controller_ui_v.h"

namespace ns_chat::manage::normal {

class list : public ListView::ListViewControllerUI_V<item_data, item> {
 public:
  static constexpr const char* TAG = "ns_chat.manage.normal.list";
  // The row template's path.
  static constexpr const char* ITEM_TEMPLATE = "prefab/popup/chat/chat_manage_item";

  // The rows again from the stored messages; false before the list is set up or with none stored.
  bool make_items(chat_enum::add_type in_add_type);
  // Stops scrolling and moves to the bottom.
  bool set_btm();
  // The message of that data row; null out of range.
  chat_info_ptr get_chat_info(int in_index) const;
  // Whether the scroll offset stands at the bottom.
  bool is_at_btm() const;

  bool need_set_btm() const { return need_set_btm_; }
  void set_need_set_btm(bool in_value) { need_set_btm_ = in_value; }

 private:
  bool need_set_btm_ = true;
};

}  // namespace ns_chat::manage::normal
