// ns_awakening_ability::detail::item_data: one row of the detail list: the table row.
#pragma once

#include <memory>

#include "src/framework/list_view/list_view_item_inspector_data.h"
#include "src/features/awakening_ability/awakening_ability_data.h"

namespace ns_awakening_ability::detail {

// Carries one table row to the list's item and shares its ownership, so the row stays alive as
// long as this entry holds it. A null row is accepted here, and item::refresh then returns false.
class item_data : public ListView::ListViewItemInspectorData {
 public:
  static constexpr const char* TAG = "ns_awakening_ability.detail.item_data";

  explicit item_data(std::shared_ptr<awakening_ability_data> in_row) : row_(std::move(in_row)) {}
  const std::shared_ptr<awakening_ability_data>& row() const { return row_; }

 private:
  std::shared_ptr<awakening_ability_data> row_;
};

}  // namespace ns_awakening_ability::detail
