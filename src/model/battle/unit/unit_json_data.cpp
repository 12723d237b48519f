/*
 * Maps the shared keys of a unit row between JSON and the struct, using the same key names in both
 * directions. Reading leaves a field alone when its key is missing, while writing puts out every
 * key, defaults included.
 */
#include "src/model/battle/unit/unit_json_data.h"

#include <nlohmann/json.hpp>

namespace ns_unit {

namespace {

// The field's current value is the fallback: without "p_t" a fresh record keeps 0. A present key
// of an incompatible type, null included, throws, but a number such as 2.7 read into an int field
// is cut to 2 without an error.
template <class T>
void read(const nlohmann::json& in_json, const char* in_key, T& io_value) {
  io_value = in_json.value(in_key, io_value);
}

}  // namespace

void from_json(const nlohmann::json& in_json, unit_json_data& out_data) {
  read(in_json, "i", out_data.i);
  read(in_json, "n", out_data.n);
  read(in_json, "n_s_t", out_data.n_s_t);
  read(in_json, "f", out_data.f);
  read(in_json, "a_r", out_data.a_r);
  read(in_json, "h_r", out_data.h_r);
  read(in_json, "b_h", out_data.b_h);
  read(in_json, "l_h", out_data.l_h);
  read(in_json, "m", out_data.m);
  read(in_json, "a_s", out_data.a_s);
  read(in_json, "c_p", out_data.c_p);
  read(in_json, "c_r", out_data.c_r);
  read(in_json, "r_p", out_data.r_p);
  read(in_json, "sk_i", out_data.sk_i);
  read(in_json, "sk_r", out_data.sk_r);
  read(in_json, "sk_p", out_data.sk_p);
  read(in_json, "sk_d", out_data.sk_d);
  read(in_json, "sk_c", out_data.sk_c);
  read(in_json, "sk_ra2", out_data.sk_ra2);
  read(in_json, "sk_t_t", out_data.sk_t_t);
  read(in_json, "r", out_data.r);
  read(in_json, "bu_t", out_data.bu_t);
  read(in_json, "p_t", out_data.p_t);
}

// Assigns a whole new object, so keys that out_json already held are lost; a derived record's own
// keys must be added after this call.
void to_json(nlohmann::json& out_json, const unit_json_data& in_data) {
  out_json = nlohmann::json{
      {"i", in_data.i},       {"n", in_data.n},       {"n_s_t", in_data.n_s_t},   {"f", in_data.f},
      {"a_r", in_data.a_r},   {"h_r", in_data.h_r},   {"b_h", in_data.b_h},       {"l_h", in_data.l_h},
      {"m", in_data.m},       {"a_s", in_data.a_s},   {"c_p", in_data.c_p},       {"c_r", in_data.c_r},
      {"r_p", in_data.r_p},   {"sk_i", in_data.sk_i}, {"sk_r", in_data.sk_r},     {"sk_p", in_data.sk_p},
      {"sk_d", in_data.sk_d}, {"sk_c", in_data.sk_c}, {"sk_ra2", in_data.sk_ra2}, {"sk_t_t", in_data.sk_t_t},
      {"r", in_data.r},       {"bu_t", in_data.bu_t}, {"p_t", in_data.p_t}};
}

}  // namespace ns_unit
