/*
 * Fills the list with a fixed set of level-up lines, recycling the old rows first, and finds a row
 * again through the data item that carries its line.
 */
#include "src/features/hero/ui/levelup/list.h"

namespace ns_hero::manage::levelup {

bool list::make_items() {
  if (!data_items()) return false;
  RecycleAll();
  using levelup_index = item_data::levelup_index_t;
  for (levelup_index i : {levelup_index::ATTACK, levelup_index::CRITICAL_RATIO, levelup_index::CRITICAL_PROB,
                          levelup_index::HP}) {
    AddDataItem(std::make_shared<item_data>(i));
  }
  ViewUpdate(true);
  return true;
}

item* list::get_item(item_data::levelup_index_t in_index) const {
  // Searches the data, not the rows, and asks for the row of the first match.
  for (int i = 0; i < data_count(); ++i) {
    const auto d = (*data_items())[static_cast<std::size_t>(i)];
    if (d && d->levelup_index() == in_index) return get_item_using_data(d);
  }
  return nullptr;
}

}  // namespace ns_hero::manage::levelup
