// ns_skill::json_active_data: one record of the active skill table "data/skill_active": its index
// `i`, object template file `f`, action `a_t`, object `o_t`, trigger `t_t` and show `s_t` types,
// the side it acts on `t_tm` (0 the user's own, 1 the opposing), the buff of a non-attack skill
// `b_i`, probability independence `p_i` (1: yes) and knock-back distance `kn_d`.
#pragma once

#include <nlohmann/json.hpp>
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
  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(json_active_data, i, f, a_t, o_t, t_t, s_t, t_tm, b_i, p_i, kn_d)
};

}  // namespace ns_skill
