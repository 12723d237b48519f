// ns_badge::json_data: one record of the badge table "data/badge" as the file writes it: the
// badge index `i` (-1 when absent), the name key `n` and the key `t_w` of the text that tells how
// the badge is gained (empty when absent).
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace ns_badge {

struct json_data {
  int i = -1;
  std::string n;
  std::string t_w;
};

// The record from its JSON row (a missing key keeps the member's default) and back.
void from_json(const nlohmann::json& in_json, json_data& out_data);
void to_json(nlohmann::json& out_json, const json_data& in_data);

}  // namespace ns_badge
