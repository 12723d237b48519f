// ns_unit::unit_level_info: an experience total on the generic curve (unit_level_mgr) with a
// level cap: the current and the previous total, and the levels they give. Experience stops at
// the first point of the cap level, so the level never passes the cap. A plain value, owned by
// whoever levels with it.
#pragma once

#include <cstdint>
#include <memory>

#include "src/model/battle/rules/level/unit_level_data.h"

namespace ns_unit {

class unit_level_info {
 public:
  unit_level_info(std::int64_t in_exp_base, std::int64_t in_exp_inc, int in_lv_max)
      : exp_base_(in_exp_base), exp_inc_(in_exp_inc) {
    init(in_lv_max);
  }

  // Experience and previous experience 0, the cap; true.
  bool init(int in_lv_max);

  std::int64_t exp_base() const { return exp_base_; }
  std::int64_t exp_inc() const { return exp_inc_; }
  std::int64_t exp() const { return exp_; }
  // A negative value is ignored; otherwise the old total becomes prev_exp, then the cap applies.
  void set_exp(std::int64_t in_value);
  std::int64_t prev_exp() const { return prev_exp_; }
  int lv_max() const { return lv_max_; }
  void set_lv_max(int in_value) { lv_max_ = in_value; }

  // The levels of exp and prev_exp; -1 for an invalid curve.
  int lv() const;
  int prev_lv() const;
  std::shared_ptr<unit_level_data> level_data() const;
  // The last change raised the level.
  bool did_level_up() const;
  bool is_lv_max() const { return lv() >= lv_max_; }

  // prev_exp takes exp; true.
  bool refresh() { return reset_prev_exp(); }
  bool reset_prev_exp() {
    prev_exp_ = exp_;
    return true;
  }
  // exp lowered to the start of the cap level when above it; true when it changed exp. False
  // for a cap of 0 or below or an invalid curve.
  bool check_exception() { return check_exception_exp(); }
  bool check_exception_exp();

 private:
  std::int64_t exp_base_ = 0;
  std::int64_t exp_inc_ = 0;
  std::int64_t exp_ = 0;
  std::int64_t prev_exp_ = 0;
  int lv_max_ = 0;
};

}  // namespace ns_unit
