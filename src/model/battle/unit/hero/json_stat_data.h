// ns_unit::hero::json_stat_data: the keys the level-up and growth records of the hero share, as
// the files write them: row index `i`, name key `n`, level cap `m_l` (0 or less: none) and the
// ability each level gives (`ab_i`, `ab_r`, `ab_p`, `ab_d`, `ab_c`, `ab_t_t`, growth type `l_t`
// and value `l_v`). Every key defaults to -1 (the empty text for `n`).
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace ns_unit::hero {

struct json_stat_data {
  int i = -1;
  std::string n;
  int m_l = -1;
  int ab_i = -1;
  float ab_r = -1.0f;
  float ab_p = -1.0f;
  float ab_d = -1.0f;
  float ab_c = -1.0f;
  int ab_t_t = -1;
  int l_t = -1;
  float l_v = -1.0f;
};

void from_json(const nlohmann::json& in_json, json_stat_data& out_data);
void to_json(nlohmann::json& out_json, const json_stat_data& in_data);

}  // namespace ns_unit::hero
