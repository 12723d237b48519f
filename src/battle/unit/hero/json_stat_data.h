// ns_unit::hero::json_stat_data: the keys the level-up and growth records of the hero share, as
// the files write them: row index `i`, name key `n`, level cap `m_l` (0 or less: none) and the
// ability each level gives (`ab_i`, `ab_r`, `ab_p`, `ab_d`, `ab_c`, `ab_t_t`, growth type `l_t`
// and value `l_v`). Every key defaults to -1 (the empty text for `n`).
#pragma once

#include <nlohmann/json.hpp>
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

inline void from_json(const nlohmann::json& in_json, json_stat_data& out_data) {
  out_data.i = in_json.value("i", out_data.i);
  out_data.n = in_json.value("n", out_data.n);
  out_data.m_l = in_json.value("m_l", out_data.m_l);
  out_data.ab_i = in_json.value("ab_i", out_data.ab_i);
  out_data.ab_r = in_json.value("ab_r", out_data.ab_r);
  out_data.ab_p = in_json.value("ab_p", out_data.ab_p);
  out_data.ab_d = in_json.value("ab_d", out_data.ab_d);
  out_data.ab_c = in_json.value("ab_c", out_data.ab_c);
  out_data.ab_t_t = in_json.value("ab_t_t", out_data.ab_t_t);
  out_data.l_t = in_json.value("l_t", out_data.l_t);
  out_data.l_v = in_json.value("l_v", out_data.l_v);
}

}  // namespace ns_unit::hero
