// ns_equipment::manage::armor::item_data: one tile of the armour grid: an armour row and the scene
// and set whose worn armour the tile marks.
#pragma once

#include <memory>

#include "src/framework/list_view/list_view_item_inspector_data.h"
#include "src/services/game/scene_enum.h"
#include "src/features/equipment/equipment_data.h"

namespace ns_equipment::manage::armor {

class item_data : public ListView::ListViewItemInspectorData {
 public:
  static constexpr const char* TAG = "ns_equipment.manage.armor.item_data";

  item_data(std::shared_ptr<ns_equipment::equipment_data> in_data, ns_scene::scene_enum::index in_scene_index,
            int in_set_index)
      : equipment_data_(std::move(in_data)), scene_index_(in_scene_index), set_index_(in_set_index) {}

  const std::shared_ptr<ns_equipment::equipment_data>& equipment_data() const { return equipment_data_; }
  ns_scene::scene_enum::index scene_index() const { return scene_index_; }
  int set_index() const { return set_index_; }
  // The row's index; -1 without a row.
  int equipment_index() const { return equipment_data_ ? equipment_data_->index : -1; }

 private:
  std::shared_ptr<ns_equipment::equipment_data> equipment_data_;
  ns_scene::scene_enum::index scene_index_ = ns_scene::scene_enum::index::NONE;
  int set_index_ = -1;
};

}  // namespace ns_equipment::manage::armor
