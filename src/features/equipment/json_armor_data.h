// ns_equipment::json_armor_data: one record of the armour table "data/equipment_armor" as the file
// writes it: the equipment index `e_i` it belongs to, its armour type `a_t`, the hero template it
// dresses the hero in `f`, its bullet-unit index `bu_t`, facing `dr`, range offset `ra_o`, level
// cap `m_l` and level-up cost base and increment `c_b`, `c_i`. A missing key keeps its default.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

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
  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(json_armor_data, e_i, a_t, f, bu_t, dr, ra_o, m_l, c_b, c_i)
};

}  // namespace ns_equipment
