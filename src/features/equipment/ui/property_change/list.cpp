#include "src/features/equipment/ui/property_change/list.h"

#include "src/core/game/game_info_mgr.h"

namespace ns_equipment::property_change {

bool list::make_items(element in_left_out) {
  if (!data_items()) return false;
  const element remembered = select_property();
  select_item_data_ = nullptr;
  RecycleAll();
  for (int i = 0; i < static_cast<int>(element::END); ++i) {
    const auto p = static_cast<element>(i);
    if (p == in_left_out) continue;
    auto row = std::make_shared<item_data>(p);
    if (p == remembered) {
      row->set_is_select(true);
      select_item_data_ = row;
    }
    AddDataItem(row);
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
}

void list::unselect_current_item() {
  if (!select_item_data_) return;
  select_item_data_->set_is_select(false);
  if (item* shown = get_item_using_data(select_item_data_)) shown->unselect(false);
  select_item_data_ = nullptr;
}

item* list::MakeItem(engine::game_object* in_template) {
  item* row = ListViewControllerUI_V::MakeItem(in_template);
  if (row) row->event_click.add(this, &list::onItemClick);
  return row;
}

}  // namespace ns_equipment::property_change
