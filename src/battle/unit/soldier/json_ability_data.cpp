/*
 * Fills one ability record from JSON, key by key.
 */
#include "src/battle/unit/soldier/json_ability_data.h"

#include <nlohmann/json.hpp>

namespace ns_unit::soldier {

void from_json(const nlohmann::json& in_json, json_ability_data& out_data) {
  // Each field serves as its own fallback, so a missing key leaves a fresh record's default:
  // without "a_i" the ability stays -1, without "r" the ratio stays 0.
  out_data.s_i = in_json.value("s_i", out_data.s_i);
  out_data.a_i = in_json.value("a_i", out_data.a_i);
  out_data.r = in_json.value("r", out_data.r);
  out_data.p = in_json.value("p", out_data.p);
  out_data.c = in_json.value("c", out_data.c);
  out_data.d = in_json.value("d", out_data.d);
  out_data.t_t = in_json.value("t_t", out_data.t_t);
  out_data.l_t = in_json.value("l_t", out_data.l_t);
  out_data.l_v = in_json.value("l_v", out_data.l_v);
}

}  // namespace ns_unit::soldier
