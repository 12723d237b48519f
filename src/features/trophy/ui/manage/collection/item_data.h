// ns_trophy::manage::collection::item_data: one cell of the collection grid: a collection row.
#pragma once

#include <memory>

#include "src/framework/list_view/list_view_item_inspector_data.h"
#include "src/features/collection/collection_data.h"

namespace ns_trophy::manage::collection {

// Shares ownership of its row, so the row lives at least as long as this object.
class item_data : public ListView::ListViewItemInspectorData {
 public:
  static constexpr const char* TAG = "ns_trophy.manage.collection.item_data";
  using collection_index = ns_collection::collection_enum::index;

  // Moves the by-value pointer into the field, which avoids a second reference count change. Null
  // is accepted.
  explicit item_data(std::shared_ptr<ns_collection::collection_data> in_data) : collection_data_(std::move(in_data)) {}

  // Refers to the field itself: copy the pointer to keep the row beyond this object.
  const std::shared_ptr<ns_collection::collection_data>& get_collection_data() const { return collection_data_; }
  // NONE without a row.
  collection_index get_collection_index() const {
    return collection_data_ ? collection_data_->index : collection_index::NONE;
  }

 private:
  std::shared_ptr<ns_collection::collection_data> collection_data_;
};

}  // namespace ns_trophy::manage::collection
