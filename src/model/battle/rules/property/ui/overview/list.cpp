/*
 * Rebuilds the overview rows by pairing the selected element with each element index below END,
 * itself included, and storing the result property_mgr gives for the pair.
 */
#include "src/model/battle/rules/property/ui/overview/list.h"

#include <memory>

#include "src/model/battle/rules/property/property_mgr.h"

namespace ns_property::overview {

bool list::make_items(property_enum::index in_property, ns_sort::sort_enum::type in_sort_type) {
  if (!data_items()) return false;
  RecycleAll();
  const property_mgr& properties = property_mgr::instance();
  for (int i = 0; i < static_cast<int>(property_enum::index::END); ++i) {
    const auto other = static_cast<property_enum::index>(i);
    const bool is_defense = in_sort_type == ns_sort::sort_enum::type::DEFENSE;
    // The result depends on direction: with FIRE selected, DEFENSE makes the WATER row "WATER
    // attacks FIRE".
    const property_enum::index attack = is_defense ? other : in_property;
    const property_enum::index defense = is_defense ? in_property : other;
    AddDataItem(std::make_shared<item_data>(attack, defense, properties.get_result(attack, defense)));
  }
  ViewUpdate(true);
  return true;
}

}  // namespace ns_property::overview
