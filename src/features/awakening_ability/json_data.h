// ns_awakening_ability::json_data: one record of the option table "data/awakening_ability" as the
// file writes it: index `i`, name key `n`, ability `a_i`, its probability `p`, duration `d`,
// cooldown `c` and target type `t_t`, and the value range of each grade (`r_g_e_mn`, `r_g_e_mx`
// up to `r_g_s_mn`, `r_g_s_mx`). A missing key reads as -1 (the empty text for `n`).
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace ns_awakening_ability {

struct json_data {
  int i = -1;
  std::string n;
  int a_i = -1;
  float p = -1.0f;
  float d = -1.0f;
  float c = -1.0f;
  int t_t = -1;
  float r_g_e_mn = -1.0f;
  float r_g_e_mx = -1.0f;
  float r_g_d_mn = -1.0f;
  float r_g_d_mx = -1.0f;
  float r_g_c_mn = -1.0f;
  float r_g_c_mx = -1.0f;
  float r_g_b_mn = -1.0f;
  float r_g_b_mx = -1.0f;
  float r_g_a_mn = -1.0f;
  float r_g_a_mx = -1.0f;
  float r_g_s_mn = -1.0f;
  float r_g_s_mx = -1.0f;
};

// The record from its JSON row (a missing key keeps the member's default) and back.
void from_json(const nlohmann::json& in_json, json_data& out_data);
void to_json(nlohmann::json& out_json, const json_data& in_data);

}  // namespace ns_awakening_ability
