// ns_equipment::json_ability_make_data: one record of "data/equipment_ability_make": the formula of the abilities and reinforcement
// cost of the weapons or accessories of one grade, each number a base plus a step per grade order
// (`e_` equip ability, `h_` have ability, `c_` cost; `_b` the first level, `_i` the growth per
// level, `_a` their step per grade order). Missing numbers read as 0, type and grade as -1.
#pragma once

#include <nlohmann/json.hpp>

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
  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(json_ability_make_data, t, g, e_b, e_b_a, e_i, e_i_a, h_b, h_b_a, h_i,
                                              h_i_a, c_b, c_b_a, c_i, c_i_a)
};

}  // namespace ns_equipment
