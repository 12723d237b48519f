// ns_skill_hero::json_data: one record of the hero skill table "data/skill_hero" as the file writes
// it: the hero skill `i`, its tree `t` and place in the tree `o`, the buy flag `b_e`, the general
// skill `sk_i` with its base numbers (`sk_r` ratio, `sk_p` probability, `sk_c` cooldown, `sk_d`
// duration, `sk_ra2` radius, `sk_t_t` target kind), the growth per level (`l_t` which number,
// `l_v` by how much), the level cap `m_l`, the mana cost `mp` and the berserker form `b_i` it is
// bound to. A missing integer reads -1, a missing number 0.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace ns_skill_hero {

struct json_data {
  int i = -1;
  int t = -1;
  int o = -1;
  int b_e = -1;
  int sk_i = -1;
  float sk_r = 0.0f;
  float sk_p = 0.0f;
  float sk_c = 0.0f;
  float sk_d = 0.0f;
  float sk_ra2 = 0.0f;
  int sk_t_t = -1;
  int l_t = -1;
  float l_v = 0.0f;
  int m_l = -1;
  int mp = -1;
  int b_i = -1;
};

// The record from its JSON row (a missing key keeps the member's default) and back.
void from_json(const nlohmann::json& in_json, json_data& out_data);
void to_json(nlohmann::json& out_json, const json_data& in_data);

}  // namespace ns_skill_hero
