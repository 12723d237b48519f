// select_list<DataT, ItemT, Controller>: a list view with at most one selected row. The selected
// data item is marked (set_is_select) and remembered; its live row, when on screen, shows the
// mark. Every row the list makes reports its taps to onItemClick, which the list defines: it
// takes the tap with take_selection and then says what the choice means.
// DataT has set_is_select(bool); ItemT has event_click, select(bool) and unselect(bool).
#pragma once

#include <memory>

#include "engine/core/game_object.h"
#include "src/framework/list_view/list_view_controller_ui_hv.h"
#include "src/services/game/game_info_mgr.h"

template <class DataT, class ItemT, template <class, class> class Controller = ListView::ListViewControllerUI_HV>
class select_list : public Controller<DataT, ItemT> {
 public:
  static constexpr const char* TAG = "select_list";

  virtual void onItemClick(ItemT* in_item) = 0;

  // The selection is unmarked and forgotten (its live row redrawn unmarked); false without one.
  bool unselect_current_item() {
    if (!select_item_data_) return false;
    select_item_data_->set_is_select(false);
    if (ItemT* shown = this->get_item_using_data(select_item_data_)) shown->unselect(false);
    select_item_data_ = nullptr;
    return true;
  }

  const std::shared_ptr<DataT>& select_item_data() const { return select_item_data_; }

 protected:
  select_list() = default;

  ItemT* MakeItem(engine::game_object* in_template) override {
    ItemT* row = Controller<DataT, ItemT>::MakeItem(in_template);
    if (row) row->event_click.add(this, &select_list::onItemClick);
    return row;
  }

  // A tapped row becomes the selection; false (nothing changes) while a list scrolls, for a row
  // without data and for the row already selected.
  bool take_selection(ItemT* in_item) {
    if (!in_item || game_info_mgr::instance().is_scrolling() || !in_item->data()) return false;
    if (in_item->data() == select_item_data_) return false;
    unselect_current_item();
    in_item->select(true);
    select_item_data_ = in_item->data();
    return true;
  }

  // The data item is marked and becomes the selection, without drawing (for a rebuild).
  void mark_selection(const std::shared_ptr<DataT>& in_data) {
    in_data->set_is_select(true);
    select_item_data_ = in_data;
  }

  // The data item becomes the selection in place of the current one, its live row redrawn; false
  // for null.
  bool change_selection(const std::shared_ptr<DataT>& in_data) {
    if (!in_data) return false;
    unselect_current_item();
    mark_selection(in_data);
    if (ItemT* shown = this->get_item_using_data(in_data)) shown->refresh();
    return true;
  }

  std::shared_ptr<DataT> select_item_data_;
};
