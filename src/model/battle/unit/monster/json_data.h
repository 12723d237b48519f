// ns_unit::monster::json_data: one record of the monster table "data/monster" as the file writes
// it: the keys every unit row shares, the monster type `t` and the passive skill (`psk_i`,
// `psk_r`, `psk_p`, `psk_d`, `psk_t_t`); each monster key defaults to -1.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "src/model/battle/unit/unit_json_data.h"

namespace ns_unit::monster {

struct json_data : unit_json_data {
  int t = -1;
  int psk_i = -1;
  float psk_r = -1.0f;
  float psk_p = -1.0f;
  float psk_d = -1.0f;
  int psk_t_t = -1;
};

void from_json(const nlohmann::json& in_json, json_data& out_data);
void to_json(nlohmann::json& out_json, const json_data& in_data);

}  // namespace ns_unit::monster
