/*
 * Tracks current and previous experience and asks unit_level_mgr for the level on demand, so no
 * level is stored.
 */
#include "src/model/battle/rules/level/unit_level_info.h"

#include "src/model/battle/rules/level/unit_level_mgr.h"

namespace ns_unit {

bool unit_level_info::init(int in_lv_max) {
  exp_ = 0;
  prev_exp_ = 0;
  lv_max_ = in_lv_max;
  return true;
}

void unit_level_info::set_exp(std::int64_t in_value) {
  if (in_value < 0) return;
  // Moves on with each accepted value, so setting the same total twice makes did_level_up false.
  prev_exp_ = exp_;
  exp_ = in_value;
  check_exception_exp();
}

int unit_level_info::lv() const { return unit_level_mgr::instance().get_level(exp_base_, exp_inc_, exp_); }

int unit_level_info::prev_lv() const { return unit_level_mgr::instance().get_level(exp_base_, exp_inc_, prev_exp_); }

std::shared_ptr<unit_level_data> unit_level_info::level_data() const {
  return unit_level_mgr::instance().make_data(exp_base_, exp_inc_, exp_);
}

bool unit_level_info::did_level_up() const {
  const int before = prev_lv();
  const int now = lv();
  return before > 0 && now > 0 && before < now;
}

bool unit_level_info::check_exception_exp() {
  if (lv_max_ <= 0) return false;
  // The cap is where the top level starts: if that is 1000, a total of 1500 becomes 1000.
  const auto cap = unit_level_mgr::instance().make_data_using_lv(exp_base_, exp_inc_, lv_max_);
  if (!cap || exp_ <= cap->start_exp()) return false;
  exp_ = cap->start_exp();
  return true;
}

}  // namespace ns_unit
