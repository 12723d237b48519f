/*
 * Converts a game-object record between JSON and json_data, leaving the shared unit keys to the
 * unit_json_data functions.
 */
#include "src/battle/unit/game_obj/json_data.h"

#include <nlohmann/json.hpp>

namespace ns_unit::game_obj {

void from_json(const nlohmann::json& in_json, json_data& out_data) {
  // Shared keys first, then this record's own key.
  ns_unit::from_json(in_json, static_cast<unit_json_data&>(out_data));
  out_data.d_d = in_json.value("d_d", out_data.d_d);
}

void to_json(nlohmann::json& out_json, const json_data& in_data) {
  ns_unit::to_json(out_json, static_cast<const unit_json_data&>(in_data));
  out_json["d_d"] = in_data.d_d;
}

}  // namespace ns_unit::game_obj
