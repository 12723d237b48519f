// ns_bullet::json_bullet_unit_data: one record of the bullet-unit table "data/bullet_unit" as the
// file writes it: the bullet unit index `i` (what unit, armour and berserker rows name as their
// bullet type) and up to five bullet indices `bu1_i` .. `bu5_i` (-1: none). A missing key keeps
// its default.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace ns_bullet {

struct json_bullet_unit_data {
  int i = -1;
  int bu1_i = -1;
  int bu2_i = -1;
  int bu3_i = -1;
  int bu4_i = -1;
  int bu5_i = -1;
};

// The record from its JSON row (a missing key keeps the member's default) and back.
void from_json(const nlohmann::json& in_json, json_bullet_unit_data& out_data);
void to_json(nlohmann::json& out_json, const json_bullet_unit_data& in_data);

}  // namespace ns_bullet
