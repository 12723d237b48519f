// ns_berserker::json_data: one record of the berserker table "data/berserker" as the file writes
// it: the form `i`, its name key `n`, the hero template `f`, the buy price `c_v` (star stones), the
// level price base `c_b` and step `c_i` (berserker stones), the level cap `m_l`, the mode's ratios
// (`b_a` attack at level 1, `b_as` attack speed, `b_ms` move speed), the gauge points per blow
// `c_s`, the mode's seconds `du`, the team-wide ability (`ab_i`, `ab_r`, `ab_p`, `ab_d`, `ab_c`,
// `ab_t_t`) with its growth (`l_t`, `l_v`), and the form's bullet `bu_t`, facing `dr` and range
// `ra_o`. A missing integer reads -1, a missing number 0 (`l_v` -1).
#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace ns_berserker {

struct json_data {
  int i = -1;
  std::string n;
  std::string f;
  int c_v = -1;
  int c_b = -1;
  int c_i = -1;
  int m_l = -1;
  float b_a = 0.0f;
  float b_as = 0.0f;
  float b_ms = 0.0f;
  float c_s = 0.0f;
  float du = 0.0f;
  int ab_i = -1;
  float ab_r = 0.0f;
  float ab_p = 0.0f;
  float ab_d = 0.0f;
  float ab_c = 0.0f;
  int ab_t_t = -1;
  int l_t = -1;
  float l_v = -1.0f;
  int bu_t = -1;
  int dr = -1;
  float ra_o = 0.0f;
  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(json_data, i, n, f, c_v, c_b, c_i, m_l, b_a, b_as, b_ms, c_s, du, ab_i,
                                              ab_r, ab_p, ab_d, ab_c, ab_t_t, l_t, l_v, bu_t, dr, ra_o)
};

}  // namespace ns_berserker
