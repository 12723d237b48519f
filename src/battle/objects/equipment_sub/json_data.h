// ns_equipment_sub::json_data: one record of the add-on table "data/equipment_sub" as the file
// writes it: add-on index `i`, kind `t`, object template file `f` and the bullet it fires `bu1_i`
// (-1: none). `bu2_i` .. `bu4_i` are accepted and read by nothing. A missing key keeps its default.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace ns_equipment_sub {

struct json_data {
  int i = -1;
  int t = -1;
  std::string f;
  int bu1_i = -1;
  int bu2_i = -1;
  int bu3_i = -1;
  int bu4_i = -1;
  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(json_data, i, t, f, bu1_i, bu2_i, bu3_i, bu4_i)
};

}  // namespace ns_equipment_sub
