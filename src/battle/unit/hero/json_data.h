// ns_unit::hero::json_data: one record of the hero table "data/hero" as the file writes it: the
// keys every unit row shares, and the job's language key `j` (empty when absent).
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "src/battle/unit/unit_json_data.h"

namespace ns_unit::hero {

struct json_data : unit_json_data {
  std::string j;
};

inline void from_json(const nlohmann::json& in_json, json_data& out_data) {
  ns_unit::from_json(in_json, static_cast<unit_json_data&>(out_data));
  out_data.j = in_json.value("j", out_data.j);
}
inline void to_json(nlohmann::json& out_json, const json_data& in_data) {
  ns_unit::to_json(out_json, static_cast<const unit_json_data&>(in_data));
  out_json["j"] = in_data.j;
}

}  // namespace ns_unit::hero
