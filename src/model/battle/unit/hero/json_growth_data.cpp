/*
 * Reads a growth record entirely through its base's keys.
 */
#include "src/model/battle/unit/hero/json_growth_data.h"

#include <nlohmann/json.hpp>

namespace ns_unit::hero {

void from_json(const nlohmann::json& in_json, json_growth_data& out_data) {
  // The cast selects the base overload; without it this function would call itself endlessly.
  from_json(in_json, static_cast<json_stat_data&>(out_data));
}

}  // namespace ns_unit::hero
