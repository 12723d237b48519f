/*
 * Fills the grid with one record per table row and finds records or live cells by form. make_items
 * rebuilds all records, so the selection is carried over by form index and not by pointer. A tap
 * first goes through take_selection, and only an accepted one asks berserker_mgr to show the
 * brief.
 */
#include "src/features/hero/ui/berserker/list.h"

#include "src/features/berserker/berserker_mgr.h"
#include "src/features/berserker/local_data.h"

namespace ns_hero::manage::berserker {

bool list::make_items(ns_scene::scene_enum::index in_scene_index, int in_set_index) {
  if (!data_items()) return false;
  // The row has to be saved before the selection is cleared; the loop then marks the new record
  // with the same index.
  const row_ptr remembered = select_item_data_ ? select_item_data_->berserker_data() : nullptr;
  select_item_data_ = nullptr;
  RecycleAll();
  const std::vector<int>* indices = ns_berserker::local_data::instance().index_list();
  if (!indices) {
    // The cells are already recycled here, so the view is updated even on failure to show the
    // emptied grid.
    ViewUpdate(true);
    return false;
  }
  const auto& forms = ns_berserker::berserker_mgr::instance();
  for (int i : *indices) {
    // Negative indices and indices without a row give no cell: from 0, -1, 2 with no row for 2,
    // one cell is made.
    if (i < 0) continue;
    row_ptr row = forms.get_data(static_cast<item_data::berserker_index_t>(i));
    if (!row) continue;
    auto cell = std::make_shared<item_data>(row, in_scene_index, in_set_index);
    if (remembered && row->index == remembered->index) mark_selection(cell);
    AddDataItem(cell);
  }
  ViewUpdate(true);
  return true;
}

void list::onItemClick(item* in_item) {
  if (!take_selection(in_item)) return;
  ns_berserker::berserker_mgr::instance().dispatch_brief_show(in_item->berserker_index());
}

// Compares form indices, so a different row object for the same form still finds its record.
std::shared_ptr<item_data> list::get_item_data(const row_ptr& in_row) const {
  if (!in_row || !data_items()) return nullptr;
  for (const auto& cell : *data_items()) {
    if (cell && cell->berserker_data() && cell->berserker_data()->index == in_row->index) return cell;
  }
  return nullptr;
}

bool list::select_item(const row_ptr& in_row) {
  return change_selection(get_item_data(in_row));
}

item* list::get_item(item_data::berserker_index_t in_index) const {
  if (!data_items()) return nullptr;
  for (const auto& cell : *data_items()) {
    if (cell && cell->berserker_index() == in_index) return get_item_using_data(cell);
  }
  return nullptr;
}

}  // namespace ns_hero::manage::berserker
