// ns_skill::json_data: one record of the skill table "data/skill" as the file writes it: skill
// index `i`, name key `n`, name sub type `n_s_t`, description key `d`, element `pp`, use type
// `u_t` (0 active, 1 passive) and the position `u_t_i` of its part in the active or passive
// table. A missing key keeps its default.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace ns_skill {

struct json_data {
  int i = -1;
  std::string n;
  int n_s_t = -1;
  std::string d;
  int pp = -1;
  int u_t = -1;
  int u_t_i = -1;
  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(json_data, i, n, n_s_t, d, pp, u_t, u_t_i)
};

}  // namespace ns_skill
