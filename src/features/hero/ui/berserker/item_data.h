// ns_hero::manage::berserker::item_data: one cell of the berserker grid: a form's table row, the
// scene set the popup works on, and whether it is the grid's selection.
#pragma once

#include <memory>
#include <utility>

#include "src/framework/list_view/list_view_item_inspector_data.h"
#include "src/services/game/scene_enum.h"
#include "src/features/berserker/berserker_data.h"

namespace ns_hero::manage::berserker {

class item_data : public ListView::ListViewItemInspectorData {
 public:
  static constexpr const char* TAG = "ns_hero.manage.berserker.item_data";
  using row_ptr = std::shared_ptr<ns_berserker::berserker_data>;
  using berserker_index_t = ns_berserker::berserker_enum::index;

  item_data(row_ptr in_row, ns_scene::scene_enum::index in_scene_index, int in_set_index)
      : berserker_data_(std::move(in_row)), scene_index_(in_scene_index), set_index_(in_set_index) {}

  const row_ptr& berserker_data() const { return berserker_data_; }
  ns_scene::scene_enum::index scene_index() const { return scene_index_; }
  int set_index() const { return set_index_; }
  bool is_select() const { return is_select_; }
  void set_is_select(bool in_value) { is_select_ = in_value; }
  // NONE without a row.
  berserker_index_t berserker_index() const {
    return berserker_data_ ? berserker_data_->index : berserker_index_t::NONE;
  }

 private:
  row_ptr berserker_data_;
  ns_scene::scene_enum::index scene_index_ = ns_scene::scene_enum::index::NONE;
  int set_index_ = -1;
  bool is_select_ = false;
};

}  // namespace ns_hero::manage::berserker
