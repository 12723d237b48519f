// ns_unit::hero::json_data: one record of the hero table "data/hero" as the file writes it: the
// keys every unit row shares, and the job's language key `j` (empty when absent).
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "src/model/battle/unit/unit_json_data.h"

namespace ns_unit::hero {

struct json_data : unit_json_data {
  std::string j;
};

void from_json(const nlohmann::json& in_json, json_data& out_data);
void to_json(nlohmann::json& out_json, const json_data& in_data);

}  // namespace ns_unit::hero
