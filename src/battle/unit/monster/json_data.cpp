/*
 * Converts one monster record from and to JSON: the shared unit keys go through the base
 * converters, the monster's own keys follow under the same names both ways.
 */
#include "src/battle/unit/monster/json_data.h"

#include <nlohmann/json.hpp>

namespace ns_unit::monster {

void from_json(const nlohmann::json& in_json, json_data& out_data) {
  ns_unit::from_json(in_json, static_cast<unit_json_data&>(out_data));
  // A missing key keeps the value the field already holds; a key present with an incompatible type
  // throws.
  out_data.t = in_json.value("t", out_data.t);
  out_data.psk_i = in_json.value("psk_i", out_data.psk_i);
  out_data.psk_r = in_json.value("psk_r", out_data.psk_r);
  out_data.psk_p = in_json.value("psk_p", out_data.psk_p);
  out_data.psk_d = in_json.value("psk_d", out_data.psk_d);
  out_data.psk_t_t = in_json.value("psk_t_t", out_data.psk_t_t);
}

void to_json(nlohmann::json& out_json, const json_data& in_data) {
  ns_unit::to_json(out_json, static_cast<const unit_json_data&>(in_data));
  out_json["t"] = in_data.t;
  out_json["psk_i"] = in_data.psk_i;
  out_json["psk_r"] = in_data.psk_r;
  out_json["psk_p"] = in_data.psk_p;
  out_json["psk_d"] = in_data.psk_d;
  out_json["psk_t_t"] = in_data.psk_t_t;
}

}  // namespace ns_unit::monster
