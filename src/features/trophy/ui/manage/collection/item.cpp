/*
 * Draws a collection cell from its item_data and opens that collection's overview.
 */
#include "src/features/trophy/ui/manage/collection/item.h"

#include "src/features/collection/collection_mgr.h"

namespace ns_trophy::manage::collection {

bool item::refresh() {
  if (!data()) return false;
  // A missing picture still counts as refreshed.
  if (pic_) pic_->set_info(data()->get_collection_data());
  return true;
}

void item::show_overview() { ns_collection::collection_mgr::instance().show_overview(data()->get_collection_index()); }

}  // namespace ns_trophy::manage::collection
