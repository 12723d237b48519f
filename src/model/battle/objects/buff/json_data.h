// ns_buff::json_data: one record of the buff table "data/buff" as the file writes it: buff index
// `i`, type `t` (0 buff, 1 debuff), icon template file `f`, damage over time `d_a` and needs a
// duration `d_n` (1: yes), show position `s_p` (an anchor preset of the unit's box; -1: no icon)
// and anchor `ac` (the icon's own point laid on that spot). A missing key keeps its default.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace ns_buff {

struct json_data {
  int i = -1;
  int t = -1;
  std::string f;
  int d_a = -1;
  int d_n = -1;
  int s_p = -1;
  int ac = -1;
};

// The record from its JSON row (a missing key keeps the member's default) and back.
void from_json(const nlohmann::json& in_json, json_data& out_data);
void to_json(nlohmann::json& out_json, const json_data& in_data);

}  // namespace ns_buff
