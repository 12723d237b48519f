// ns_trophy::manage::trophy::item_data: one cell of the trophy grid: a trophy row.
#pragma once

#include <memory>

#include "src/framework/list_view/list_view_item_inspector_data.h"
#include "src/features/trophy/trophy_data.h"

namespace ns_trophy::manage::trophy {

class item_data : public ListView::ListViewItemInspectorData {
 public:
  static constexpr const char* TAG = "ns_trophy.manage.trophy.item_data";

  explicit item_data(std::shared_ptr<trophy_data> in_data) : trophy_data_(std::move(in_data)) {}

  const std::shared_ptr<ns_trophy::trophy_data>& get_trophy_data() const { return trophy_data_; }
  // -1 without a row.
  int trophy_index() const { return trophy_data_ ? trophy_data_->index : -1; }

 private:
  std::shared_ptr<ns_trophy::trophy_data> trophy_data_;
};

}  // namespace ns_trophy::manage::trophy
