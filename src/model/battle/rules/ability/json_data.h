// ns_ability::json_data: one record of the ability table "data/ability" as the file writes it:
// ability `i`, description keys `d` and `d_b` (brief), kind `t`, sub kind `s_t`, base ability of a
// team-wide twin `b_i`, container kind `e_t`, and the flags (1: yes) survives its maker `i_i`,
// percent ratio `i_p`, lowers what it names `i_s` and team-wide without a plain twin `i_g_w_b`.
// A missing key keeps its default.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace ns_ability {

struct json_data {
  int i = -1;
  std::string d;
  std::string d_b;
  int t = -1;
  int s_t = -1;
  int b_i = -1;
  int e_t = -1;
  int i_i = -1;
  int i_p = -1;
  int i_s = -1;
  int i_g_w_b = -1;
};

// The record from its JSON row (a missing key keeps the member's default) and back.
void from_json(const nlohmann::json& in_json, json_data& out_data);
void to_json(nlohmann::json& out_json, const json_data& in_data);

}  // namespace ns_ability
