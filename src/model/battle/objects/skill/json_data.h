// ns_skill::json_data: one record of the skill table "data/skill" as the file writes it: skill
// index `i`, name key `n`, name sub type `n_s_t`, description key `d`, element `pp`, use type
// `u_t` (0 active, 1 passive) and the position `u_t_i` of its part in the active or passive
// table. A missing key keeps its default.
#pragma once

#include <nlohmann/json_fwd.hpp>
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
};

// The record from its JSON row (a missing key keeps the member's default) and back.
void from_json(const nlohmann::json& in_json, json_data& out_data);
void to_json(nlohmann::json& out_json, const json_data& in_data);

}  // namespace ns_skill
