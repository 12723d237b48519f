/*
 * Reads one flat level-up or growth record, key by key, into a json_stat_data.
 */
#include "src/battle/unit/hero/json_stat_data.h"

#include <nlohmann/json.hpp>

namespace ns_unit::hero {

// A missing key keeps the field's current value, so a sparse record read into a fresh struct stays
// at its defaults; a value of an incompatible type throws.
void from_json(const nlohmann::json& in_json, json_stat_data& out_data) {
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
