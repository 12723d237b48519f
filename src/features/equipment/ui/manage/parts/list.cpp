/*
 * Fills the grid with one data cell per table row of a type and keeps track of the selected cell.
 * Cells are remade on each build, so the selection is carried over by comparing row pointers, not
 * cells. A tap goes on to equipment_mgr, while select_item is the way in for a selection made
 * elsewhere.
 */
#include "src/features/equipment/ui/manage/parts/list.h"

#include "src/features/equipment/equipment_mgr.h"
#include "src/features/equipment/local_data.h"

namespace ns_equipment::manage::parts {

bool list::make_items(equipment_enum::type in_type, ns_scene::scene_enum::index in_scene_index, int in_set_index) {
  if (!data_items()) return false;
  // The row is taken before the selection is cleared: the old cell goes with the recycling, and
  // only its row can be matched against the new cells.
  const row_ptr remembered = select_equipment_data();
  select_item_data_ = nullptr;
  RecycleAll();
  // Type NONE gives no rows, so the grid is emptied and the call still returns true.
  const auto rows = in_type == equipment_enum::type::NONE ? nullptr
                                                           : local_data::instance().get_data_list_using_type(in_type);
  if (rows) {
    for (const auto& row : *rows) {
      if (!row) continue;
      auto cell = std::make_shared<item_data>(row, in_scene_index, in_set_index);
      if (remembered && row == remembered) {
        cell->set_is_select(true);
        select_item_data_ = cell;
      }
      AddDataItem(cell);
    }
  }
  ViewUpdate(true);
  return true;
}

void list::onItemClick(item* in_item) {
  if (!take_selection(in_item)) return;
  equipment_mgr::instance().dispatch_select(in_item->data()->equipment_data());
}

bool list::select_item(const row_ptr& in_row) {
  if (!in_row) return false;
  for (int i = 0; i < data_count(); ++i) {
    const std::shared_ptr<item_data> cell = GetDataType(i);
    if (cell && cell->equipment_data() == in_row) return change_selection(cell);
  }
  return false;
}

}  // namespace ns_equipment::manage::parts
