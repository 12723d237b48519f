/*
 * Rebuilds the mailbox rows from the mails that message_box_info_mgr holds.
 */
#include "src/features/message_box/ui/list.h"

#include "src/features/message_box/message_box_info_mgr.h"

namespace ns_message_box::inven {

bool list::remake() {
  if (!data_items()) return false;
  RecycleAll();
  const message_box_info_mgr& box = message_box_info_mgr::instance();
  // A count of -1 means there is no table, which index_list would dereference; the view is still
  // updated so the recycled rows disappear.
  if (box.count() < 1) {
    ViewUpdate(true);
    return false;
  }
  for (int no : box.index_list()) {
    if (auto mail = box.get_item(no)) AddDataItem(std::make_shared<item_data>(std::move(mail)));
  }
  ViewUpdate(true);
  return true;
}

}  // namespace ns_message_box::inven
