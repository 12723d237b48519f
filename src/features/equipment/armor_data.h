// ns_equipment::armor_data: one row of the armour table: which equipment item it is, the hero
// template it dresses the hero in, the projectiles (a bullet-unit index), facing and range the
// hero takes while wearing it, and its level cap and costs. Read-only once the table holds it.
#pragma once

#include <string>

#include "src/features/equipment/json_armor_data.h"

namespace ns_equipment {

struct armor_data {
  static constexpr const char* TAG = "ns_equipment.armor_data";

  armor_data() = default;
  explicit armor_data(const json_armor_data& in_data)
      : equipment_index(in_data.e_i),
        armor_type(in_data.a_t),
        filename(in_data.f),
        bullet_index(in_data.bu_t),
        dir(in_data.dr),
        range_offset(in_data.ra_o),
        max_lv(in_data.m_l),
        cost_base(in_data.c_b),
        cost_inc(in_data.c_i) {}

  int equipment_index = -1;
  int armor_type = -1;
  std::string filename;
  // A bullet-unit row; -1 for none.
  int bullet_index = -1;
  // A unit facing (unit_enum::dir); 0 for none.
  int dir = 0;
  float range_offset = 0.0f;
  int max_lv = -1;
  int cost_base = -1;
  int cost_inc = -1;
};

}  // namespace ns_equipment
