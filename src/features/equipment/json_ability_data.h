// ns_equipment::json_ability_data: one record of "data/equipment_ability_equip" or "data/equipment_ability_have": an ability
// (`a_i`, ratio `r`, probability `p`, cooldown `c`, duration `d`, target `t_t`, growth type `l_t`
// and value `l_v`) that the armour `e_i` gives while equipped or while owned. Missing integers
// and `l_v` read as -1, the other numbers as 0.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace ns_equipment {

struct json_ability_data {
  int e_i = -1;
  int a_i = -1;
  float r = 0.0f;
  float p = 0.0f;
  float c = 0.0f;
  float d = 0.0f;
  int t_t = -1;
  int l_t = -1;
  float l_v = -1.0f;
};

// The record from its JSON row (a missing key keeps the member's default) and back.
void from_json(const nlohmann::json& in_json, json_ability_data& out_data);
void to_json(nlohmann::json& out_json, const json_ability_data& in_data);

}  // namespace ns_equipment
