// ns_equipment::json_data: one record of the equipment table "data/equipment" as the file writes
// it: index `i`, name key `n`, type `t`, sub type `s_t`, grade `g`, type order `t_o`, grade order
// `g_o`, star `s` and gacha flag `p_e` (only 1 is drawable). A missing key reads as -1 (the empty
// text for `n`).
#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

namespace ns_equipment {

struct json_data {
  int i = -1;
  std::string n;
  int t = -1;
  int s_t = -1;
  int g = -1;
  int t_o = -1;
  int g_o = -1;
  int s = -1;
  int p_e = -1;
};

// The record from its JSON row (a missing key keeps the member's default) and back.
void from_json(const nlohmann::json& in_json, json_data& out_data);
void to_json(nlohmann::json& out_json, const json_data& in_data);

}  // namespace ns_equipment
