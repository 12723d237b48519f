// ns_unit::hero::json_growth_data: one record of "data/hero_growth" as the file writes it (the
// keys of json_stat_data).
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "src/model/battle/unit/hero/json_stat_data.h"

namespace ns_unit::hero {

struct json_growth_data : json_stat_data {};

void from_json(const nlohmann::json& in_json, json_growth_data& out_data);

}  // namespace ns_unit::hero
