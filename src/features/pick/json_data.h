// ns_pick::json_data: one record of the gacha table "data/pick" as the file writes it: the kind `i`
// (-1 when absent) and the language keys of its name `n` and description `d` (empty when absent).
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace ns_pick {

struct json_data {
  int i = -1;
  std::string n;
  std::string d;
};

void from_json(const nlohmann::json& in_json, json_data& out_data);
void to_json(nlohmann::json& out_json, const json_data& in_data);

}  // namespace ns_pick
