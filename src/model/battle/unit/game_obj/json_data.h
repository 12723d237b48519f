// ns_unit::game_obj::json_data: one record of the game-object table "data/game_obj": the keys
// every unit row shares plus the default facing `d_d` (-1 when missing).
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "src/model/battle/unit/unit_json_data.h"

namespace ns_unit::game_obj {

struct json_data : unit_json_data {
  int d_d = -1;
};

void from_json(const nlohmann::json& in_json, json_data& out_data);
void to_json(nlohmann::json& out_json, const json_data& in_data);

}  // namespace ns_unit::game_obj
