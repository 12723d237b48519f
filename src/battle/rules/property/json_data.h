// ns_property::json_data: one record of the element table "data/property" as the file writes it:
// element `i`, name key `n`, symbol template file `f`, and the elements it is strong `s` and weak
// `w` against. A missing key keeps its default.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace ns_property {

struct json_data {
  int i = -1;
  std::string n;
  std::string f;
  int s = -1;
  int w = -1;
  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(json_data, i, n, f, s, w)
};

}  // namespace ns_property
