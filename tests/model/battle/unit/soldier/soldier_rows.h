// A soldier table of rows that differ only in what a test names: star, element, level cap and
// card cap, all with the sample soldier's other values.
#pragma once

#include <string>
#include <vector>

#include "engine/resources/resources.h"

struct soldier_row {
  int star = 3;
  int property = 0;
  int max_lv = 0;
  int max_card = 20;
};

// Lays the rows (index = position) over "data/soldier"; remove_text("data/soldier") undoes it.
inline void lay_soldier_rows(const std::vector<soldier_row>& in_rows) {
  std::string text = R"({"infos": [)";
  for (std::size_t i = 0; i < in_rows.size(); ++i) {
    const soldier_row& r = in_rows[i];
    if (i > 0) text += ",";
    text += R"({"i": )" + std::to_string(i) +
            R"(, "n": "SOLDIER_NAME_LENA", "n_s_t": 1, "f": "sample_hero", "b_h": 200, "l_h": 20, "m": 2.5,
      "a_s": 1.0, "c_p": 0.1, "c_r": 1.5, "r_p": 0.1, "sk_i": 4, "sk_r": 0.3, "sk_p": 1, "sk_d": 5, "sk_c": 12,
      "sk_ra2": 0, "sk_t_t": 2, "r": 1, "bu_t": 1, "p_t": 0, "p_e": 1, "j": "SOLDIER_JOB_ARCHER", "a_a_t": 0,
      "a_a_v": 0.05, "st": )" +
            std::to_string(r.star) + R"(, "p": )" + std::to_string(r.property) + R"(, "m_l": )" +
            std::to_string(r.max_lv) + R"(, "m_c": )" + std::to_string(r.max_card) + "}";
  }
  text += "]}";
  engine::resources::add_text("data/soldier", text);
}
