// ListView::ListViewItem<DataType>: a list row showing one data item. Rows override refresh to
// draw their data; the list calls Setup with each data item it gives the row.
#pragma once

#include <memory>

#include "src/framework/list_view/list_view_item_base.h"
#include "src/framework/list_view/list_view_item_inspector_data.h"

namespace ListView {

template <class DataType = ListViewItemInspectorData>
class ListViewItem : public ListViewItemBase {
 public:
  static constexpr const char* TAG = "ListView.ListViewItem";
  using data_type = DataType;

  const std::shared_ptr<DataType>& data() const { return data_; }
  bool has_data() const override { return data_ != nullptr; }
  void clear_data() override { reset_data(); }

  // True the first time only.
  virtual bool init() {
    if (did_init_) return false;
    did_init_ = true;
    return true;
  }
  virtual bool refresh() { return false; }
  virtual bool SetupAfterPositioning() { return false; }

  bool Setup(const std::shared_ptr<DataType>& in_data) {
    init();
    if (!in_data) return false;
    data_ = in_data;
    return refresh();
  }
  void reset_data() { data_ = nullptr; }

 protected:
  ListViewItem() = default;

 private:
  std::shared_ptr<DataType> data_;
  bool did_init_ = false;
};

}  // namespace ListView
