// ns_ad::json_data: one record of the advert table "data/ad" as the file writes it: the kind `i`,
// the watches allowed per period `c`, the cooldown minutes after a watch `ct` and the amount a
// watch pays `v`; each -1 when absent.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace ns_ad {

struct json_data {
  int i = -1;
  int c = -1;
  int ct = -1;
  int v = -1;
};

void from_json(const nlohmann::json& in_json, json_data& out_data);
void to_json(nlohmann::json& out_json, const json_data& in_data);

}  // namespace ns_ad
