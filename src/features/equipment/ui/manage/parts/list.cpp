#include "src/features/equipment/ui/manage/parts/list.h"

#include "src/core/game/game_info_mgr.h"
#include "src/features/equipment/equipment_mgr.h"
#include "src/features/equipment/local_data.h"

namespace ns_equipment::manage::parts {

bool list::make_items(equipment_enum::type in_type, ns_scene::scene_enum::index in_scene_index, int in_set_index) {
  if (!data_items()) return false;
  const row_ptr remembered = select_equipment_data();
  select_item_data_ = nullptr;
  RecycleAll();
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
  if (game_info_mgr::instance().is_scrolling() || !in_item || !in_item->data()) return;
  if (in_item->data() == select_item_data_) return;
  unselect_current_item();
  in_item->select(true);
  select_item_data_ = in_item->data();
  equipment_mgr::instance().dispatch_select(in_item->data()->equipment_data());
}

void list::unselect_current_item() {
  if (!select_item_data_) return;
  select_item_data_->set_is_select(false);
  if (item* shown = get_item_using_data(select_item_data_)) shown->unselect(false);
  select_item_data_ = nullptr;
}

bool list::select_item(const row_ptr& in_row) {
  if (!in_row) return false;
  for (int i = 0; i < data_count(); ++i) {
    const std::shared_ptr<item_data> cell = GetDataType(i);
    if (!cell || cell->equipment_data() != in_row) continue;
    unselect_current_item();
    cell->set_is_select(true);
    select_item_data_ = cell;
    if (item* shown = get_item_using_data(cell)) shown->refresh();
    return true;
  }
  return false;
}

item* list::MakeItem(engine::game_object* in_template) {
  item* cell = ListViewControllerUI_HV::MakeItem(in_template);
  if (cell) cell->event_click.add(this, &list::onItemClick);
  return cell;
}

}  // namespace ns_equipment::manage::parts
