// ns_property::property_obj: the component at the root of an element symbol template
// ("prefab/property/{0}"). Screens find it on the instance they make and destroy the instance
// through it; the symbol's model comes with the element screens.
#pragma once

#include "engine/core/component.h"

namespace ns_property {

class property_obj : public engine::component {
 public:
  static constexpr const char* TAG = "ns_property.property_obj";
};

}  // namespace ns_property
