// ns_skill::json_passive_data: one record of the passive skill table "data/skill_passive": its
// index `i` and the ability `a_i` the passive skill grants.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace ns_skill {

struct json_passive_data {
  int i = -1;
  int a_i = -1;
};

// The record from its JSON row (a missing key keeps the member's default) and back.
void from_json(const nlohmann::json& in_json, json_passive_data& out_data);
void to_json(nlohmann::json& out_json, const json_passive_data& in_data);

}  // namespace ns_skill
