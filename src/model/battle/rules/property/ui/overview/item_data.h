// ns_property::overview::item_data: one row of the element overview: an attacking element, a
// defending element and the result of that attack.
#pragma once

#include "src/framework/list_view/list_view_item_inspector_data.h"
#include "src/model/battle/rules/property_enum.h"

namespace ns_property::overview {

class item_data : public ListView::ListViewItemInspectorData {
 public:
  static constexpr const char* TAG = "ns_property.overview.item_data";

  item_data(property_enum::index in_attack, property_enum::index in_defense, property_enum::result in_result)
      : property_attack_(in_attack), property_defense_(in_defense), attack_result_(in_result) {}

  property_enum::index property_attack() const { return property_attack_; }
  property_enum::index property_defense() const { return property_defense_; }
  property_enum::result attack_result() const { return attack_result_; }

 private:
  property_enum::index property_attack_ = property_enum::index::NONE;
  property_enum::index property_defense_ = property_enum::index::NONE;
  property_enum::result attack_result_ = property_enum::result::DRAW;
};

}  // namespace ns_property::overview
