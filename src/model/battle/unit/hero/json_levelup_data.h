// ns_unit::hero::json_levelup_data: one record of "data/hero_levelup" as the file writes it: the
// keys of json_stat_data and the gold price of the first level `c_b` and its rise per level
// `c_a` (-1 when absent).
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "src/model/battle/unit/hero/json_stat_data.h"

namespace ns_unit::hero {

struct json_levelup_data : json_stat_data {
  int c_b = -1;
  int c_a = -1;
};

void from_json(const nlohmann::json& in_json, json_levelup_data& out_data);

}  // namespace ns_unit::hero
