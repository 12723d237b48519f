// ns_unit::soldier::json_data: one record of the soldier table "data/soldier" as the file writes
// it: the keys every unit row shares (the attack and HP ratios are not read for soldiers) and the
// soldier's own: gacha flag `p_e` (only 1 is drawable), star `st`, level cap `m_l`, element `p`,
// job key `j`, awakening growth of its skill (`a_a_t`, `a_a_v`) and card cap `m_c`. A missing key
// reads as -1 (the empty text for `j`, 0 for `a_a_v`).
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "src/model/battle/unit/unit_json_data.h"

namespace ns_unit::soldier {

struct json_data : unit_json_data {
  int p_e = -1;
  int st = -1;
  int m_l = -1;
  int p = -1;
  std::string j;
  int a_a_t = -1;
  float a_a_v = 0.0f;
  int m_c = -1;
};

void from_json(const nlohmann::json& in_json, json_data& out_data);
void to_json(nlohmann::json& out_json, const json_data& in_data);

}  // namespace ns_unit::soldier
