// ns_unit::soldier::json_data: one record of the soldier table "data/soldier" as the file writes
// it: so far the keys every unit row shares (the soldier's own keys come with the soldier tables).
#pragma once

#include <nlohmann/json.hpp>

#include "src/battle/unit/unit_json_data.h"

namespace ns_unit::soldier {

struct json_data : unit_json_data {};

inline void from_json(const nlohmann::json& in_json, json_data& out_data) {
  ns_unit::from_json(in_json, static_cast<unit_json_data&>(out_data));
}
inline void to_json(nlohmann::json& out_json, const json_data& in_data) {
  ns_unit::to_json(out_json, static_cast<const unit_json_data&>(in_data));
}

}  // namespace ns_unit::soldier
