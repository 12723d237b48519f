/*
 * Reads a level-up record: the shared stat keys first, then its two price keys.
 */
#include "src/model/battle/unit/hero/json_levelup_data.h"

#include <nlohmann/json.hpp>

namespace ns_unit::hero {

void from_json(const nlohmann::json& in_json, json_levelup_data& out_data) {
  from_json(in_json, static_cast<json_stat_data&>(out_data));
  // The default stands in only for an absent key; a null or text value throws.
  out_data.c_b = in_json.value("c_b", out_data.c_b);
  out_data.c_a = in_json.value("c_a", out_data.c_a);
}

}  // namespace ns_unit::hero
