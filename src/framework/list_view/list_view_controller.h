// ListView::ListViewController<DataType, ItemType>: the typed list: its data items in display
// order and every row it ever made (live or pooled). Rows are made on first need, given data
// while inside the window of visible lines plus one on each side, and pushed back to their
// template's pool when they leave it; they are never destroyed while the list lives.
//
// The live row of a data item is found through a map, so a frame's update costs the window and
// the live rows, not the length of the list.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/debug_log.h"
#include "engine/resources/templates.h"
#include "src/framework/list_view/list_view_controller_base.h"
#include "src/framework/core/event.h"
#include "src/framework/core/util_mgr.h"

namespace ListView {

template <class DataType, class ItemType>
class ListViewController : public ListViewControllerBase {
 public:
  static constexpr const char* TAG = "ListView.ListViewController";
  using data_ptr = std::shared_ptr<DataType>;

  using delegate_first_item_changed = void(int in_first_index, int in_last_index, bool in_is_move_to_first);
  ns_custom::event<delegate_first_item_changed> event_first_item_changed;

  bool Init() override {
    if (!ListViewControllerBase::Init()) return false;
    data_items_ = std::make_unique<std::vector<data_ptr>>();
    items_ = std::make_unique<std::vector<engine::ref<ItemType>>>();
    index_of_.clear();
    live_.clear();
    add_event();
    return true;
  }

  virtual bool add_event() {
    if (did_add_event_) return false;
    did_add_event_ = true;
    return true;
  }
  virtual bool remove_event() {
    if (!did_add_event_) return false;
    did_add_event_ = false;
    return true;
  }

  int data_count() const { return data_items_ ? static_cast<int>(data_items_->size()) : 0; }
  const std::vector<data_ptr>* data_items() const { return data_items_.get(); }
  const std::vector<engine::ref<ItemType>>* items() const { return items_.get(); }
  // Rows showing data now.
  int live_count() const { return static_cast<int>(live_.size()); }

  bool AddDataItem(const data_ptr& in_data) {
    if (!in_data || !data_items_ || index_of_.count(in_data.get())) return false;
    in_data->str_template = templete_name_;
    index_of_.emplace(in_data.get(), static_cast<int>(data_items_->size()));
    data_items_->push_back(in_data);
    return true;
  }

  virtual bool RecycleAll() {
    if (!data_items_ || data_items_->empty()) return false;
    for (const data_ptr& d : *data_items_) Extreme(d);
    data_items_->clear();
    index_of_.clear();
    live_.clear();
    return true;
  }

  bool refresh(const obj_list& in_obj_list) override {
    (void)in_obj_list;
    if (!items_ || items_->empty()) return false;
    for (const auto& r : *items_) {
      if (ItemType* row = r.get()) row->refresh();
    }
    return true;
  }
  template <class... Ts>
  bool refresh_using_params(Ts&&... in_obj_arr) {
    return refresh(util_mgr::instance().make_obj_list(std::forward<Ts>(in_obj_arr)...));
  }

  bool refresh_item(const data_ptr& in_data) {
    ItemType* row = live_row(in_data.get());
    return row && row->refresh();
  }

  ItemType* get_item_using_data(const data_ptr& in_data) const {
    if (!in_data || !items_) return nullptr;
    for (const auto& r : *items_) {
      ItemType* row = r.get();
      if (row && row->data().get() == in_data.get()) return row;
    }
    return nullptr;
  }
  data_ptr GetDataType(int in_index) const {
    if (!data_items_ || in_index < 0 || in_index >= data_count()) return nullptr;
    return (*data_items_)[static_cast<std::size_t>(in_index)];
  }
  ItemType* GetItemType(int in_index) const {
    const data_ptr d = GetDataType(in_index);
    return d ? live_row(d.get()) : nullptr;
  }
  int get_data_index(const data_ptr& in_data) const {
    if (!in_data) return -1;
    auto it = index_of_.find(in_data.get());
    return it == index_of_.end() ? -1 : it->second;
  }

  bool AddItem(ItemType* in_item) {
    if (!in_item || !items_) return false;
    for (const auto& r : *items_) {
      if (r.get() == in_item) return false;
    }
    items_->emplace_back(in_item);
    return true;
  }

  virtual ItemType* MakeItem(engine::game_object* in_template) {
    if (!in_template) return nullptr;
    engine::game_object* obj = engine::templates::clone(*in_template, &game_obj());
    if (!obj) return nullptr;
    obj->set_active(true);
    return obj->get_component<ItemType>();
  }

  virtual bool dispose_item(ItemType* in_item) {
    if (!in_item) return false;
    in_item->dispose();
    return true;
  }

  bool dispatch_first_item_changed(int in_data_offset, bool in_is_move_to_first) {
    if (in_data_offset >= 1) return false;
    return event_first_item_changed.raise(-in_data_offset, num_items_ - in_data_offset, in_is_move_to_first);
  }

  void dispose() override {
    event_first_item_changed.clear();
    remove_event();
    dispose_items();
    ListViewControllerBase::dispose();
  }

 protected:
  ListViewController() = default;

  bool dispose_items() {
    if (!data_items_) return false;
    for (const data_ptr& d : *data_items_) dispose_item(live_row(d.get()));
    data_items_.reset();
    index_of_.clear();
    live_.clear();
    return true;
  }

  ItemType* live_row(const DataType* in_data) const {
    if (!in_data) return nullptr;
    auto it = live_.find(in_data);
    if (it == live_.end()) return nullptr;
    ItemType* row = it->second.get();
    return (row && row->data().get() == in_data) ? row : nullptr;
  }

  // Returns the data's live row, if any, to its template's pool.
  bool Extreme(const data_ptr& in_data) {
    if (!in_data) return false;
    ItemType* row = live_row(in_data.get());
    live_.erase(in_data.get());
    if (!row) return false;
    RecycleItemBase(in_data->str_template, row);
    row->reset_data();
    return true;
  }
  bool ExtremeFirst(const data_ptr& in_data) { return Extreme(in_data); }
  bool ExtremeLast(const data_ptr& in_data) { return Extreme(in_data); }

  virtual void Positioning(ItemType* in_item, int in_offset) = 0;

  void ListMiddle(const data_ptr& in_data, int in_index) {
    ItemType* row = live_row(in_data.get());
    if (!row) row = SetupItem(in_data);
    if (!row) return;
    Positioning(row, in_index);
    row->SetupAfterPositioning();
  }

  ItemType* SetupItem(const data_ptr& in_data) {
    if (!items_) {
      engine::debug_log::log_warning("SetupItem. item_list_ null");
      return nullptr;
    }
    if (!in_data) {
      engine::debug_log::log_warning("Tried to get item with null data");
      return nullptr;
    }
    const std::string& name = in_data->str_template;
    if (name.empty()) return nullptr;
    ListViewItemTemplate* pool = get_template_pool(name);
    if (!pool) {
      engine::debug_log::log_warning("Cannot get item, template " + name + " doesn't exist");
      return nullptr;
    }
    ItemType* row = dynamic_cast<ItemType*>(pool->pop());
    if (row) {
      row->game_obj().set_active(true);
      row->Setup(in_data);
    } else {
      row = MakeItem(pool->item_template());
      if (!row) return nullptr;
      row->Setup(in_data);
      AddItem(row);
    }
    live_[in_data.get()] = engine::ref<ItemType>(row);
    return row;
  }

  // The window of line positions (relative to the first visible) that keep live rows.
  void window(int& out_lo, int& out_hi) const {
    if (num_items_sub_ > 0) {
      out_lo = -num_items_sub_;
      out_hi = num_items_sub_ * num_items_ + num_items_sub_ - 1;
    } else {
      out_lo = -1;
      out_hi = num_items_;
    }
  }

  // Rows leaving the window before it are recycled first, then the window is filled in data
  // order, then rows past it are recycled: the order a walk over every data item would take,
  // since a row's place in the window grows with its index.
  void UpdateItems() override {
    if (!data_items_ || data_items_->empty()) return;
    int lo = 0, hi = 0;
    window(lo, hi);
    const int n = data_count();
    std::vector<std::pair<int, const DataType*>> before, after;
    for (const auto& [data, row] : live_) {
      auto it = index_of_.find(data);
      if (it == index_of_.end()) continue;
      const int a = it->second + data_offset_;
      if (a < lo) before.emplace_back(it->second, data);
      if (a > hi) after.emplace_back(it->second, data);
    }
    std::sort(before.begin(), before.end());
    std::sort(after.begin(), after.end());
    for (const auto& e : before) ExtremeFirst((*data_items_)[static_cast<std::size_t>(e.first)]);
    const int first = std::max(0, lo - data_offset_);
    const int last = std::min(n - 1, hi - data_offset_);
    for (int i = first; i <= last; ++i) ListMiddle((*data_items_)[static_cast<std::size_t>(i)], i);
    for (const auto& e : after) ExtremeLast((*data_items_)[static_cast<std::size_t>(e.first)]);
  }

  // The data offset of this frame; raises the first-item event when it changed.
  void calc_data_offset_internal(int in_new, int in_step) {
    const int old = data_offset_;
    data_offset_ = in_new + (scrollOffset < 0.0f ? in_step : 0);
    if (data_offset_ != old) dispatch_first_item_changed(data_offset_, old < data_offset_);
  }

 private:
  std::unique_ptr<std::vector<data_ptr>> data_items_;
  std::unique_ptr<std::vector<engine::ref<ItemType>>> items_;
  std::unordered_map<const DataType*, int> index_of_;
  std::unordered_map<const DataType*, engine::ref<ItemType>> live_;
  bool did_add_event_ = false;
};

}  // namespace ListView
