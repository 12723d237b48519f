/*
 * Turns the option table's JSON records into rows with a localised name and a value range per
 * grade. make_data creates the row, lets load copy the fields and check the ranges, then looks up
 * the name. reset_str repeats only the lookup, which works because each row keeps its name key.
 */
#include "src/features/awakening_ability/local_data.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "src/services/game/lang_mgr.h"
#include "src/framework/core/local_data_load.h"

// The table's file reading, built here only.
template class local_json_data::local_data_abstract<ns_awakening_ability::awakening_ability_data,
                                                    ns_awakening_ability::json_data>;

namespace ns_awakening_ability {

namespace {

// Equal within a millionth of the larger magnitude, or a few of the smallest floats near zero.
bool approximately(float in_a, float in_b) {
  // The second term keeps the tolerance above zero, so two zeros still compare equal under the
  // strict less-than.
  const float tolerance =
      std::max(0.000001f * std::max(std::fabs(in_a), std::fabs(in_b)), 8.0f * std::numeric_limits<float>::denorm_min());
  return std::fabs(in_b - in_a) < tolerance;
}

}  // namespace

bool awakening_ability_data::load_range(grade in_grade, float in_min, float in_max) {
  // The negated tests also reject NaN, and a range missing from the file, read as -1 to -1, fails
  // here.
  if (in_min > in_max || !(in_min > 0.0f) || !(in_max > 0.0f)) return false;
  const int below = static_cast<int>(in_grade) - 1;
  if (below >= 0) {
    // A grade has to start where the one below ends: after E from 1 to 2, D from 2 is taken and D
    // from 2.5 is refused. Without a stored lower grade this test is skipped.
    if (const auto lower = get_range(static_cast<grade>(below)); lower && !approximately(in_min, lower->max())) {
      return false;
    }
  }
  return ratio_items.add(in_grade, std::make_shared<range>(in_min, in_max));
}

void awakening_ability_data::load(const json_data& in_json) {
  index = in_json.i;
  name_lang = in_json.n;
  ability_index = static_cast<ns_ability::ability_enum::index>(in_json.a_i);
  prob = in_json.p;
  duration = in_json.d;
  cooltime = in_json.c;
  target_type = static_cast<ns_skill::skill_enum::target_type>(in_json.t_t);
  // The order from E up to S matters, because each call compares with the grade stored before it.
  // A refused range only leaves that grade out of the row.
  load_range(grade::E, in_json.r_g_e_mn, in_json.r_g_e_mx);
  load_range(grade::D, in_json.r_g_d_mn, in_json.r_g_d_mx);
  load_range(grade::C, in_json.r_g_c_mn, in_json.r_g_c_mx);
  load_range(grade::B, in_json.r_g_b_mn, in_json.r_g_b_mx);
  load_range(grade::A, in_json.r_g_a_mn, in_json.r_g_a_mx);
  load_range(grade::S, in_json.r_g_s_mn, in_json.r_g_s_mx);
}

local_data::data_ptr local_data::make_data(const json_ptr& in_data) {
  if (!in_data) return nullptr;
  auto row = std::make_shared<awakening_ability_data>();
  row->load(*in_data);
  row->name = lang_mgr::instance().get_text(row->name_lang);
  return row;
}

bool local_data::reset_str() {
  if (!data_ || data_->count() == 0) return false;
  for (int key : data_->index_list()) {
    if (const data_ptr row = data_->get_item(key)) row->name = lang_mgr::instance().get_text(row->name_lang);
  }
  return true;
}

}  // namespace ns_awakening_ability
