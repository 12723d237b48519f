/*
 * Rebuilds the trophy grid in the order util_sort gives.
 */
#include "src/features/trophy/ui/manage/trophy/list.h"

#include "src/features/trophy/util_sort.h"

namespace ns_trophy::manage::trophy {

bool list::make_items(ns_sort::sort_enum::type in_sort_type) {
  if (!data_items()) return false;
  // Runs before the rows are made, so an empty result still recycles the old cells.
  RecycleAll();
  const auto rows = util_sort::make_list(in_sort_type);
  if (!rows || rows->empty()) return false;
  for (const auto& row : *rows) AddDataItem(std::make_shared<item_data>(row));
  ViewUpdate(true);
  return true;
}

}  // namespace ns_trophy::manage::trophy
