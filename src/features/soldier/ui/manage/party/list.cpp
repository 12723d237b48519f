/*
 * Turns one party into list rows and finds a row again by its slot number.
 */
#include "src/features/soldier/ui/manage/party/list.h"

namespace ns_soldier::manage::party {

bool list::make_items(ns_scene::scene_enum::index in_scene_index, int in_set_index) {
  if (!data_items()) return false;
  // The old rows go before the scene is checked, so scene NONE leaves an empty list.
  RecycleAll();
  if (in_scene_index == ns_scene::scene_enum::index::NONE) return false;
  for (int slot : {2, 1, 0}) AddDataItem(std::make_shared<item_data>(in_scene_index, in_set_index, slot));
  ViewUpdate(true);
  return true;
}

item* list::get_item(int in_slot) const {
  if (!data_items()) return nullptr;
  for (const auto& d : *data_items()) {
    if (d && d->slot() == in_slot) return get_item_using_data(d);
  }
  return nullptr;
}

}  // namespace ns_soldier::manage::party
