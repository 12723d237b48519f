// ns_unit::soldier::json_ability_data: one record of "data/soldier_ability_have" as the file
// writes it: the soldier `s_i` and the ability it owns instead of its default one (`a_i`, ratio
// `r`, probability `p`, cooldown `c`, duration `d`, target `t_t`, growth type `l_t` and value
// `l_v`). Missing keys read as -1 (`r`, `p`, `c`, `d` as 0).
#pragma once

#include <nlohmann/json.hpp>

namespace ns_unit::soldier {

struct json_ability_data {
  int s_i = -1;
  int a_i = -1;
  float r = 0.0f;
  float p = 0.0f;
  float c = 0.0f;
  float d = 0.0f;
  int t_t = -1;
  int l_t = -1;
  float l_v = -1.0f;
};

inline void from_json(const nlohmann::json& in_json, json_ability_data& out_data) {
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
