// ns_unit::unit_level_data: a level reached by experience: the level, the totals at which it and
// the next one start, the current total, and what level bars and texts show of them. Made by an
// experience curve (unit_level_mgr, or a feature's own); a plain value, never changed.
#pragma once

#include <cstdint>

namespace ns_unit {

class unit_level_data {
 public:
  unit_level_data(int in_lv, std::int64_t in_next_exp, std::int64_t in_start_exp, std::int64_t in_current_exp)
      : lv_(in_lv), next_exp_(in_next_exp), start_exp_(in_start_exp), current_exp_(in_current_exp) {}

  int lv() const { return lv_; }
  std::int64_t next_exp() const { return next_exp_; }
  std::int64_t start_exp() const { return start_exp_; }
  std::int64_t current_exp() const { return current_exp_; }
  // The span of this level.
  std::int64_t next_exp_from_current_lv() const { return next_exp_ - start_exp_; }
  std::int64_t start_exp_from_current_lv() const { return 0; }
  // The experience gained within this level.
  std::int64_t current_exp_from_current_lv() const { return current_exp_ - start_exp_; }
  std::int64_t remain_exp() const { return next_exp_ - current_exp_; }
  // Gained over span, each as a float; 0 when either is 0 or below; not limited to 1.
  float progress_ratio() const {
    const std::int64_t span = next_exp_from_current_lv();
    const std::int64_t gained = current_exp_from_current_lv();
    if (span <= 0 || gained <= 0) return 0.0f;
    return static_cast<float>(gained) / static_cast<float>(span);
  }

 private:
  int lv_ = 0;
  std::int64_t next_exp_ = 0;
  std::int64_t start_exp_ = 0;
  std::int64_t current_exp_ = 0;
};

}  // namespace ns_unit
