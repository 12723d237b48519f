// ns_soldier::manage::manage::list: the grid of every soldier of the table, owned or not, in the
// chosen sort order, with one selected cell that survives rebuilds; a tap drives the party
// manager's deploy modes or selects the soldier.
#pragma once

#include <memory>

#include "engine/core/app.h"
#include "src/services/app/ui/widget/select_list.h"
#include "src/services/game/sort_enum.h"
#include "src/features/soldier/ui/manage/manage/item.h"
#include "src/features/soldier/ui/manage/manage/item_data.h"

namespace ns_soldier::manage::manage {

class list : public select_list<item_data, item> {
 public:
  static constexpr const char* TAG = "ns_soldier.manage.manage.list";
  using row_ptr = item_data::row_ptr;

  // Recycles every cell, then one per soldier in the sort order; the selected soldier stays
  // selected. False before set-up, for scene NONE or without soldiers.
  bool make_items(ns_scene::scene_enum::index in_scene_index, int in_set_index, ns_sort::sort_enum::type in_sort);
  void onItemClick(item* in_item) override;
  // The first cell holding the row becomes the selection (redrawn when on screen).
  bool select_item(const row_ptr& in_row);
  std::shared_ptr<item_data> get_item_data(const row_ptr& in_row) const;
  // The live cell of a soldier; null when not on screen.
  item* get_item(item_data::soldier_index_t in_index) const;
};

}  // namespace ns_soldier::manage::manage
