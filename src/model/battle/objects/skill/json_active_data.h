// ns_skill::json_active_data: one record of the active skill table "data/skill_active": its index
// `i`, object template file `f`, action `a_t`, object `o_t`, trigger `t_t` and show `s_t` types,
// the side it acts on `t_tm` (0 the user's own, 1 the opposing), the buff of a non-attack skill
// `b_i`, probability independence `p_i` (1: yes) and knock-back distance `kn_d`.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace ns_skill {

struct json_active_data {
  int i = -1;
  std::string f;
  int a_t = -1;
  int o_t = -1;
  int t_t = -1;
  int s_t = -1;
  int t_tm = -1;
  int b_i = -1;
  int p_i = -1;
  float kn_d = 0.0f;
};

// The record from its JSON row (a missing key keeps the member's default) and back.
void from_json(const nlohmann::json& in_json, json_active_data& out_data);
void to_json(nlohmann::json& out_json, const json_active_data& in_data);

}  // namespace ns_skill
