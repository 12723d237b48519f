// ns_property::property_enum: the elements a unit or an attack belongs to.
#pragma once

namespace ns_property {

class property_enum {
 public:
  enum class index : int {
    NONE = -1,
    WATER = 0,
    FIRE = 1,
    LAND = 2,
    WIND = 3,
    BRIGHT = 4,
    DARKNESS = 5,
    END = 6,
  };
};

}  // namespace ns_property
