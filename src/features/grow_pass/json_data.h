// ns_grow_pass::json_data: one record of the growth-pass table "data/grow_pass" as the file writes
// it: the step id `i`, the track `t`, the hero level `t_l` at which the step opens, the free reward
// `r_t`/`r_i`/`r_v` (reward type, index, amount) and the premium one `p_r_t`/`p_r_i`/`p_r_v`; every
// key missing from a record reads -1.
#pragma once

#include <cstdint>

#include <nlohmann/json_fwd.hpp>

namespace ns_grow_pass {

struct json_data {
  std::int32_t i = -1;
  std::int32_t t = -1;
  std::int32_t t_l = -1;
  std::int32_t r_t = -1;
  std::int32_t r_i = -1;
  std::int32_t r_v = -1;
  std::int32_t p_r_t = -1;
  std::int32_t p_r_i = -1;
  std::int32_t p_r_v = -1;
};

// The record from its JSON row (a missing key keeps the member's default) and back.
void from_json(const nlohmann::json& in_json, json_data& out_data);
void to_json(nlohmann::json& out_json, const json_data& in_data);

}  // namespace ns_grow_pass
