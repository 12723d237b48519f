// ns_bullet::json_bullet_unit_data: one record of the bullet-unit table "data/bullet_unit" as the
// file writes it: the bullet unit index `i` (what unit, armour and berserker rows name as their
// bullet type) and up to five bullet indices `bu1_i` .. `bu5_i` (-1: none). A missing key keeps
// its default.
#pragma once

#include <nlohmann/json.hpp>

namespace ns_bullet {

struct json_bullet_unit_data {
  int i = -1;
  int bu1_i = -1;
  int bu2_i = -1;
  int bu3_i = -1;
  int bu4_i = -1;
  int bu5_i = -1;
  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(json_bullet_unit_data, i, bu1_i, bu2_i, bu3_i, bu4_i, bu5_i)
};

}  // namespace ns_bullet
