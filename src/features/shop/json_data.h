// ns_shop::json_data: one record of the shop table "data/shop" as the file writes it: the shop
// index `i`, the category `cg`, the currency `g_t`, the price `c`, the amount `v` and the purchase
// limit `b_c`; every key missing from a record reads -1.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace ns_shop {

struct json_data {
  int i = -1;
  int cg = -1;
  int g_t = -1;
  int c = -1;
  int v = -1;
  int b_c = -1;
};

// The record from its JSON row (a missing key keeps the member's default) and back.
void from_json(const nlohmann::json& in_json, json_data& out_data);
void to_json(nlohmann::json& out_json, const json_data& in_data);

}  // namespace ns_shop
