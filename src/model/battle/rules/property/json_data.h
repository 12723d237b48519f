// ns_property::json_data: one record of the element table "data/property" as the file writes it:
// element `i`, name key `n`, symbol template file `f`, and the elements it is strong `s` and weak
// `w` against. A missing key keeps its default.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace ns_property {

struct json_data {
  int i = -1;
  std::string n;
  std::string f;
  int s = -1;
  int w = -1;
};

// The record from its JSON row (a missing key keeps the member's default) and back.
void from_json(const nlohmann::json& in_json, json_data& out_data);
void to_json(nlohmann::json& out_json, const json_data& in_data);

}  // namespace ns_property
