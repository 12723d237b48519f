// ns_trophy::json_data: one record of the trophy table "data/trophy" as the file writes it: index
// `i`, name key `n`, star `st`, max level `m_l`, the ability at level 1 (`ab_i` index, `ab_r`
// ratio, `ab_p` probability, `ab_d` duration, `ab_c` cooltime, `ab_t_t` target type), its growth
// (`l_t` level-up type, `l_v` value per level) and the gacha flag `p_e` (only 1 is drawable). A
// missing key reads as -1 (the empty text for `n`).
#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace ns_trophy {

struct json_data {
  int i = -1;
  std::string n;
  int st = -1;
  int m_l = -1;
  int ab_i = -1;
  float ab_r = -1.0f;
  float ab_p = -1.0f;
  float ab_d = -1.0f;
  float ab_c = -1.0f;
  int ab_t_t = -1;
  int l_t = -1;
  float l_v = -1.0f;
  int p_e = -1;
  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(json_data, i, n, st, m_l, ab_i, ab_r, ab_p, ab_d, ab_c, ab_t_t, l_t, l_v,
                                              p_e)
};

}  // namespace ns_trophy
