// ns_property::property_enum: the elements a unit or an attack belongs to, the result of an attack
// element against a defence element, and the attack ratio each result adds.
#pragma once

namespace ns_property {

class property_enum {
 public:
  static constexpr float STRONG_BUFF_RATIO = 0.2f;
  static constexpr float WEAK_BUFF_RATIO = -0.2f;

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

  enum class result : int { DRAW = 0, STRONG = 1, WEAK = 2 };
};

constexpr const char* nrbf_enum_name(property_enum::index) { return "ns_property.property_enum+index"; }

}  // namespace ns_property
