// ns_bullet::json_data: one record of the bullet table "data/bullet" as the file writes it: the
// bullet index `i` (its decimal text names the object template), the speed offset `s_o` added to
// the base speed, the move type `m_t` and the shape `s`. A missing key keeps its default.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace ns_bullet {

struct json_data {
  int i = -1;
  float s_o = 0.0f;
  int m_t = -1;
  int s = -1;
};

// The record from its JSON row (a missing key keeps the member's default) and back.
void from_json(const nlohmann::json& in_json, json_data& out_data);
void to_json(nlohmann::json& out_json, const json_data& in_data);

}  // namespace ns_bullet
