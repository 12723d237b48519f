// ns_equipment::property_change::item_data: one row of the element change list: an element and
// whether it is the chosen one.
#pragma once

#include "src/framework/list_view/list_view_item_inspector_data.h"
#include "src/model/battle/rules/property_enum.h"

namespace ns_equipment::property_change {

class item_data : public ListView::ListViewItemInspectorData {
 public:
  static constexpr const char* TAG = "ns_equipment.property_change.item_data";

  explicit item_data(ns_property::property_enum::index in_property) : property_(in_property) {}

  ns_property::property_enum::index property() const { return property_; }
  bool is_select() const { return is_select_; }
  void set_is_select(bool in_value) { is_select_ = in_value; }

 private:
  ns_property::property_enum::index property_ = ns_property::property_enum::index::NONE;
  bool is_select_ = false;
};

}  // namespace ns_equipment::property_change
