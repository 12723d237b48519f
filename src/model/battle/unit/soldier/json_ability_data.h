// ns_unit::soldier::json_ability_data: one record of "data/soldier_ability_have" as the file
// writes it: the soldier `s_i` and the ability it owns instead of its default one (`a_i`, ratio
// `r`, probability `p`, cooldown `c`, duration `d`, target `t_t`, growth type `l_t` and value
// `l_v`). Missing keys read as -1 (`r`, `p`, `c`, `d` as 0).
#pragma once

#include <nlohmann/json_fwd.hpp>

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

void from_json(const nlohmann::json& in_json, json_ability_data& out_data);
void to_json(nlohmann::json& out_json, const json_ability_data& in_data);

}  // namespace ns_unit::soldier
