// ns_equipment::json_ability_make_data: one record of "data/equipment_ability_make": the formula of the abilities and reinforcement
// cost of the weapons or accessories of one grade, each number a base plus a step per grade order
// (`e_` equip ability, `h_` have ability, `c_` cost; `_b` the first level, `_i` the growth per
// level, `_a` their step per grade order). Missing numbers read as 0, type and grade as -1.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace ns_equipment {

struct json_ability_make_data {
  int t = -1;
  int g = -1;
  float e_b = 0.0f;
  float e_b_a = 0.0f;
  float e_i = 0.0f;
  float e_i_a = 0.0f;
  float h_b = 0.0f;
  float h_b_a = 0.0f;
  float h_i = 0.0f;
  float h_i_a = 0.0f;
  float c_b = 0.0f;
  float c_b_a = 0.0f;
  float c_i = 0.0f;
  float c_i_a = 0.0f;
};

// The record from its JSON row (a missing key keeps the member's default) and back.
void from_json(const nlohmann::json& in_json, json_ability_make_data& out_data);
void to_json(nlohmann::json& out_json, const json_ability_make_data& in_data);

}  // namespace ns_equipment
