// ns_equipment::json_armor_data: one record of the armour table "data/equipment_armor" as the file
// writes it: the equipment index `e_i` it belongs to, its armour type `a_t`, the hero template it
// dresses the hero in `f`, its bullet-unit index `bu_t`, facing `dr`, range offset `ra_o`, level
// cap `m_l` and level-up cost base and increment `c_b`, `c_i`. A missing key keeps its default.
#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

namespace ns_equipment {

struct json_armor_data {
  int e_i = -1;
  int a_t = -1;
  std::string f;
  int bu_t = -1;
  int dr = 0;
  float ra_o = 0.0f;
  int m_l = -1;
  int c_b = -1;
  int c_i = -1;
};

// The record from its JSON row (a missing key keeps the member's default) and back.
void from_json(const nlohmann::json& in_json, json_armor_data& out_data);
void to_json(nlohmann::json& out_json, const json_armor_data& in_data);

}  // namespace ns_equipment
