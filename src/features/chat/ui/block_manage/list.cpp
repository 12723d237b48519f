/*
 * Rebuilds all rows from the block store, following the order of its index and skipping uids that
 * are empty or have no entry.
 */
#include "src/features/chat/ui/block_manage/list.h"

#include "src/features/chat/chat_block_info_mgr.h"

namespace ns_chat::block_manage {

bool list::make_items() {
  if (!data_items()) return false;
  RecycleAll();
  const chat_block_info_mgr& blocks = chat_block_info_mgr::instance();
  bool any = false;
  for (const std::string& uid : blocks.index_list()) {
    auto entry = blocks.get_item(uid);
    if (uid.empty() || !entry) continue;
    // The call stands left of the || so that it runs for each entry; the other way round, the
    // first success would stop further rows from being added.
    any = AddDataItem(std::make_shared<item_data>(std::move(entry))) || any;
  }
  // Also reached with no rows, so unblocking the last player still updates the view.
  ViewUpdate(true);
  return any;
}

}  // namespace ns_chat::block_manage
