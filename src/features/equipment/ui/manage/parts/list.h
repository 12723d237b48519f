// ns_equipment::manage::parts::list: the grid of every weapon (or accessory) of the table, owned
// or not, in table order, with one selected cell that survives rebuilds.
#pragma once

#include <memory>

#include "engine/core/app.h"
#include "src/services/app/ui/widget/select_list.h"
#include "src/model/player/equipment_enum.h"
#include "src/features/equipment/ui/manage/parts/item.h"
#include "src/features/equipment/ui/manage/parts/item_data.h"

namespace ns_equipment::manage::parts {

class list : public select_list<item_data, item> {
 public:
  static constexpr const char* TAG = "ns_equipment.manage.parts.list";
  using row_ptr = std::shared_ptr<ns_equipment::equipment_data>;

  // Recycles every cell, then one per table row of the type; the row selected before stays
  // selected. False before the list is set up.
  bool make_items(equipment_enum::type in_type, ns_scene::scene_enum::index in_scene_index, int in_set_index);
  // A tapped cell: ignored while scrolling, for the selected cell and a cell without data; else
  // the cell becomes the selection and the row is announced (equipment_mgr::dispatch_select).
  void onItemClick(item* in_item) override;
  // The first cell holding the row becomes the selection (redrawn when on screen); no scrolling.
  bool select_item(const row_ptr& in_row);
  // The selected cell's row; null without a selection.
  row_ptr select_equipment_data() const {
    return select_item_data_ ? select_item_data_->equipment_data() : nullptr;
  }
};

}  // namespace ns_equipment::manage::parts
