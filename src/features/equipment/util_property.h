// ns_equipment::util_property: an item's element: the random one its first awakening gives, and
// the paid change of an element it already has (PROPERTY_CHANGE_COST star stones). Each change
// saves the player's store, raises the equipment refresh and asks for the team buff rebuild.
// Stateless, owned by equipment_mgr.
#pragma once

#include "src/features/equipment/equipment_info.h"

namespace ns_equipment {

class util_property {
 public:
  static constexpr const char* TAG = "ns_equipment.util_property";

  // One of the six elements drawn uniformly; false for no item, and with the general error
  // notice for an item that has an element already (kept).
  bool make(equipment_info* in_info) const;
  // Checks (an item and an element, an element to change from, a different one: each refusal an
  // error notice), then pays; nothing changes when the wallet refuses (its own shortage popup).
  // Then the element is stored, the save uploaded and the success notice shown.
  bool change(equipment_info* in_info, ns_property::property_enum::index in_property) const;
};

}  // namespace ns_equipment
