// ns_unit::unit_json_data: the keys every unit table row shares ("data/hero", "data/soldier",
// "data/monster", "data/game_obj"), as the file writes them: row index `i`, name key `n`, name sub
// type `n_s_t`, template file `f`, attack and hp ratios `a_r`, `h_r`, base hp `b_h`, hp per level
// `l_h`, move speed `m`, attack interval `a_s`, critical probability `c_p` and ratio `c_r`, poison
// resistance `r_p`, the own skill (`sk_i`, `sk_r`, `sk_p`, `sk_d`, `sk_c`, `sk_ra2`, `sk_t_t`),
// range type `r`, bullet-unit row `bu_t` and position type `p_t`. A missing key keeps its default
// (-1, the empty text, and 0 for `p_t`: a GROUND unit). The kinds' records derive from it.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace ns_unit {

struct unit_json_data {
  virtual ~unit_json_data() = default;

  int i = -1;
  std::string n;
  int n_s_t = -1;
  std::string f;
  float a_r = -1.0f;
  float h_r = -1.0f;
  int b_h = -1;
  int l_h = -1;
  float m = -1.0f;
  float a_s = -1.0f;
  float c_p = -1.0f;
  float c_r = -1.0f;
  float r_p = -1.0f;
  int sk_i = -1;
  float sk_r = -1.0f;
  float sk_p = -1.0f;
  float sk_d = -1.0f;
  float sk_c = -1.0f;
  float sk_ra2 = -1.0f;
  int sk_t_t = -1;
  int r = -1;
  int bu_t = -1;
  int p_t = 0;

 protected:
  unit_json_data() = default;
  unit_json_data(const unit_json_data&) = default;
  unit_json_data& operator=(const unit_json_data&) = default;
};

// The shared keys of a record; a kind's own from_json reads them first. A key of the wrong type
// is refused (json_helper then refuses the table).
void from_json(const nlohmann::json& in_json, unit_json_data& out_data);
void to_json(nlohmann::json& out_json, const unit_json_data& in_data);

}  // namespace ns_unit
