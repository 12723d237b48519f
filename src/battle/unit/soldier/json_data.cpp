/*
 * Converts one soldier record from and to JSON, shared unit keys first through the base
 * converters, then the soldier's own keys under matching names.
 */
#include "src/battle/unit/soldier/json_data.h"

#include <nlohmann/json.hpp>

namespace ns_unit::soldier {

void from_json(const nlohmann::json& in_json, json_data& out_data) {
  ns_unit::from_json(in_json, static_cast<unit_json_data&>(out_data));
  // Absent keys leave the field as it was, so reading into a reused record keeps older values.
  out_data.p_e = in_json.value("p_e", out_data.p_e);
  out_data.st = in_json.value("st", out_data.st);
  out_data.m_l = in_json.value("m_l", out_data.m_l);
  out_data.p = in_json.value("p", out_data.p);
  out_data.j = in_json.value("j", out_data.j);
  out_data.a_a_t = in_json.value("a_a_t", out_data.a_a_t);
  out_data.a_a_v = in_json.value("a_a_v", out_data.a_a_v);
  out_data.m_c = in_json.value("m_c", out_data.m_c);
}

void to_json(nlohmann::json& out_json, const json_data& in_data) {
  // Runs before the soldier's keys are added, so those are written last.
  ns_unit::to_json(out_json, static_cast<const unit_json_data&>(in_data));
  out_json["p_e"] = in_data.p_e;
  out_json["st"] = in_data.st;
  out_json["m_l"] = in_data.m_l;
  out_json["p"] = in_data.p;
  out_json["j"] = in_data.j;
  out_json["a_a_t"] = in_data.a_a_t;
  out_json["a_a_v"] = in_data.a_a_v;
  out_json["m_c"] = in_data.m_c;
}

}  // namespace ns_unit::soldier
