// ns_equipment::json_ability_data: one record of "data/equipment_ability_equip" or "data/equipment_ability_have": an ability
// (`a_i`, ratio `r`, probability `p`, cooldown `c`, duration `d`, target `t_t`, growth type `l_t`
// and value `l_v`) that the armour `e_i` gives while equipped or while owned. Missing integers
// and `l_v` read as -1, the other numbers as 0.
#pragma once

#include <nlohmann/json.hpp>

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
  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(json_ability_data, e_i, a_i, r, p, c, d, t_t, l_t, l_v)
};

}  // namespace ns_equipment
