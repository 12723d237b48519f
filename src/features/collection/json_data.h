// ns_collection::json_data: one record of the collection table "data/collection" as the file
// writes it: index `i`, name key `n`, max level `m_l`, copies for the first level `c_s` and per
// level reached `c_a`, the ability at level 1 (`ab_i`, `ab_r`, `ab_p`, `ab_d`, `ab_c`, `ab_t_t`)
// and its growth (`l_t`, `l_v`). A missing key reads as -1 (the empty text for `n`).
#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace ns_collection {

struct json_data {
  int i = -1;
  std::string n;
  int m_l = -1;
  int c_s = -1;
  int c_a = -1;
  int ab_i = -1;
  float ab_r = -1.0f;
  float ab_p = -1.0f;
  float ab_d = -1.0f;
  float ab_c = -1.0f;
  int ab_t_t = -1;
  int l_t = -1;
  float l_v = -1.0f;
  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(json_data, i, n, m_l, c_s, c_a, ab_i, ab_r, ab_p, ab_d, ab_c, ab_t_t, l_t,
                                              l_v)
};

}  // namespace ns_collection
