/*
 * Builds the grid's rows by probing the skill table tier by tier, and passes a filter to them
 * through their data. Fresh rows start with the filter at ALL, so a caller that wants another one
 * has to call set_visible_type after each make_items.
 */
#include "src/features/hero/ui/skill/list.h"

#include "src/features/skill_hero/local_data.h"

namespace ns_hero::manage::skill {

bool list::make_items(ns_scene::scene_enum::index in_scene_index, int in_set_index) {
  if (!data_items()) return false;
  RecycleAll();
  // Stops at the first empty tier: skills at orders 0, 1 and 3 give two rows, 0 and 1.
  for (int order = 0; order <= MAX_ORDER && is_exist_skill(order); ++order) {
    AddDataItem(std::make_shared<item_data>(order, in_scene_index, in_set_index));
  }
  ViewUpdate(true);
  return true;
}

bool list::is_exist_skill(int in_order) {
  if (in_order < 0) return false;
  const auto& table = ns_skill_hero::local_data::instance();
  const auto* keys = table.index_list();
  if (!keys) return false;
  for (int key : *keys) {
    const auto row = table.get_data_using_index(key);
    if (row && row->tree_order == in_order) return true;
  }
  return false;
}

bool list::set_visible_type(visible_type in_type) {
  if (data_count() == 0) return false;
  for (const auto& d : *data_items()) {
    if (d) d->set_visible_type(in_type);
  }
  // The data must hold the new filter before this redraw, since the cells read it from there.
  refresh(nullptr);
  return true;
}

item* list::get_item_using_order(int in_order) const {
  for (int i = 0; i < data_count(); ++i) {
    const auto d = GetDataType(i);
    if (d && d->order() == in_order) return get_item_using_data(d);
  }
  return nullptr;
}

}  // namespace ns_hero::manage::skill
