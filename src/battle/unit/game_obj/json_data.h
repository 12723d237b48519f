// ns_unit::game_obj::json_data: one record of the game-object table "data/game_obj": the keys
// every unit row shares plus the default facing `d_d` (-1 when missing).
#pragma once

#include <nlohmann/json.hpp>

#include "src/battle/unit/unit_json_data.h"

namespace ns_unit::game_obj {

struct json_data : unit_json_data {
  int d_d = -1;
};

inline void from_json(const nlohmann::json& in_json, json_data& out_data) {
  ns_unit::from_json(in_json, static_cast<unit_json_data&>(out_data));
  out_data.d_d = in_json.value("d_d", out_data.d_d);
}
inline void to_json(nlohmann::json& out_json, const json_data& in_data) {
  ns_unit::to_json(out_json, static_cast<const unit_json_data&>(in_data));
  out_json["d_d"] = in_data.d_d;
}

}  // namespace ns_unit::game_obj
