/*
 * Rebuilds the collection grid from the collection table.
 */
#include "src/features/trophy/ui/manage/collection/list.h"

#include "src/features/collection/local_data.h"

namespace ns_trophy::manage::collection {

bool list::make_items() {
  if (!data_items()) return false;
  // Comes before the table check, so old cells are recycled even when an empty table gives false.
  RecycleAll();
  const ns_collection::local_data& table = ns_collection::local_data::instance();
  const std::vector<int>* keys = table.index_list();
  if (!keys || keys->empty()) return false;
  for (int k : *keys) {
    // A key without a row is skipped.
    if (auto row = table.get_data_using_index(k)) AddDataItem(std::make_shared<item_data>(std::move(row)));
  }
  ViewUpdate(true);
  return true;
}

}  // namespace ns_trophy::manage::collection
