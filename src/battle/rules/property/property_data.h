// ns_property::property_data: one row of the element table "data/property": the element, its
// name key and the file name of its symbol template. Read-only once the table holds it.
#pragma once

#include <string>

#include "src/battle/rules/property_enum.h"

namespace ns_property {

struct property_data {
  property_enum::index index = property_enum::index::NONE;
  std::string name_lang;
  // The {0} of "prefab/property/{0}".
  std::string filename;
};

}  // namespace ns_property
