// ns_unit::deco_scene: one of the unit records that carry no field; its only operation is its
// constructor and nothing in the battle makes one.
#pragma once

namespace ns_unit {

class deco_scene {
 public:
  deco_scene() = default;
};

}  // namespace ns_unit
