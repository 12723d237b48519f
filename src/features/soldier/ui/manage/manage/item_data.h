// ns_soldier::manage::manage::item_data: one cell of the soldier grid: a soldier's table row, the
// party (scene, set) being composed, and whether it is the grid's selection.
#pragma once

#include <memory>

#include "src/framework/list_view/list_view_item_inspector_data.h"
#include "src/model/battle/unit/soldier/soldier_data.h"
#include "src/services/game/scene_enum.h"

namespace ns_soldier::manage::manage {

class item_data : public ListView::ListViewItemInspectorData {
 public:
  static constexpr const char* TAG = "ns_soldier.manage.manage.item_data";
  using row_ptr = std::shared_ptr<ns_unit::soldier::soldier_data>;
  using soldier_index_t = ns_unit::soldier::soldier_enum::index;

  item_data(ns_scene::scene_enum::index in_scene_index, int in_set_index, row_ptr in_row)
      : scene_index_(in_scene_index), set_index_(in_set_index), soldier_data_(std::move(in_row)) {}

  ns_scene::scene_enum::index scene_index() const { return scene_index_; }
  int set_index() const { return set_index_; }
  const row_ptr& soldier_data() const { return soldier_data_; }
  bool is_select() const { return is_select_; }
  void set_is_select(bool in_value) { is_select_ = in_value; }
  // NONE without a row.
  soldier_index_t soldier_index() const { return soldier_data_ ? soldier_data_->soldier_index() : soldier_index_t::NONE; }

 private:
  ns_scene::scene_enum::index scene_index_ = ns_scene::scene_enum::index::NONE;
  int set_index_ = -1;
  row_ptr soldier_data_;
  bool is_select_ = false;
};

}  // namespace ns_soldier::manage::manage
