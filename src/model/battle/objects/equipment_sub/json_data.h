// ns_equipment_sub::json_data: one record of the add-on table "data/equipment_sub" as the file
// writes it: add-on index `i`, kind `t`, object template file `f` and the bullet it fires `bu1_i`
// (-1: none). `bu2_i` .. `bu4_i` are accepted and read by nothing. A missing key keeps its default.
#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

namespace ns_equipment_sub {

struct json_data {
  int i = -1;
  int t = -1;
  std::string f;
  int bu1_i = -1;
  int bu2_i = -1;
  int bu3_i = -1;
  int bu4_i = -1;
};

// The record from its JSON row (a missing key keeps the member's default) and back.
void from_json(const nlohmann::json& in_json, json_data& out_data);
void to_json(nlohmann::json& out_json, const json_data& in_data);

}  // namespace ns_equipment_sub
