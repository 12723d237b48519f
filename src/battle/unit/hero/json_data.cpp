/*
 * Converts a hero record between JSON and json_data, adding the key `j` to the shared unit keys.
 */
#include "src/battle/unit/hero/json_data.h"

#include <nlohmann/json.hpp>

namespace ns_unit::hero {

void from_json(const nlohmann::json& in_json, json_data& out_data) {
  ns_unit::from_json(in_json, static_cast<unit_json_data&>(out_data));
  // A missing key keeps the value out_data already holds.
  out_data.j = in_json.value("j", out_data.j);
}

void to_json(nlohmann::json& out_json, const json_data& in_data) {
  ns_unit::to_json(out_json, static_cast<const unit_json_data&>(in_data));
  out_json["j"] = in_data.j;
}

}  // namespace ns_unit::hero
