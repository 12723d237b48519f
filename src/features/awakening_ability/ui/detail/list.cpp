/*
 * Rebuilds the detail list from the option table, recycling the old entries first so that another
 * show does not double them, and updating the view once after the last row.
 */
#include "src/features/awakening_ability/ui/detail/list.h"

#include "src/features/awakening_ability/local_data.h"

namespace ns_awakening_ability::detail {

bool list::make_items() {
  if (!data_items()) return false;
  RecycleAll();
  const local_data& table = local_data::instance();
  if (const auto* keys = table.index_list()) {
    for (int key : *keys) {
      if (auto row = table.get_data_using_index(key)) AddDataItem(std::make_shared<item_data>(std::move(row)));
    }
  }
  ViewUpdate(true);
  return true;
}

}  // namespace ns_awakening_ability::detail
