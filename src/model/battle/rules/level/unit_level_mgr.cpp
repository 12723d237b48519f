#include "src/model/battle/rules/level/unit_level_mgr.h"

#include <limits>

namespace ns_unit {

namespace {

constexpr std::int64_t EXP_MAX = std::numeric_limits<std::int64_t>::max();

bool is_valid_curve(std::int64_t in_base, std::int64_t in_inc) { return in_base >= 1 && in_inc >= 1; }

// T(L) from T(L - 1): adds the cost of going from level L to L + 1. False (and the largest total)
// when it leaves the 64-bit range.
bool step_total(std::int64_t in_base, std::int64_t in_inc, std::int64_t in_lv, std::int64_t& io_total) {
  std::int64_t pairs = 0;
  std::int64_t growth = 0;
  std::int64_t cost = 0;
  // L(L - 1) is even, so the halving is exact.
  if (__builtin_mul_overflow(in_lv, in_lv - 1, &pairs) || __builtin_mul_overflow(in_inc, pairs / 2, &growth) ||
      __builtin_add_overflow(in_base, growth, &cost) || __builtin_add_overflow(io_total, cost, &io_total)) {
    io_total = EXP_MAX;
    return false;
  }
  return true;
}

}  // namespace

unit_level_mgr& unit_level_mgr::instance() {
  static unit_level_mgr mgr;
  return mgr;
}

std::shared_ptr<unit_level_data> unit_level_mgr::make_data(std::int64_t in_base, std::int64_t in_inc,
                                                           std::int64_t in_exp) const {
  if (!is_valid_curve(in_base, in_inc)) return nullptr;
  std::int64_t lv = 1;
  std::int64_t start = 0;
  std::int64_t next = in_base;
  bool in_range = true;
  while (in_range && in_exp >= next) {
    ++lv;
    start = next;
    in_range = step_total(in_base, in_inc, lv, next);
  }
  return std::make_shared<unit_level_data>(static_cast<int>(lv), next, start, in_exp);
}

int unit_level_mgr::get_level(std::int64_t in_base, std::int64_t in_inc, std::int64_t in_exp) const {
  const auto data = make_data(in_base, in_inc, in_exp);
  return data ? data->lv() : -1;
}

std::shared_ptr<unit_level_data> unit_level_mgr::make_data_using_lv(std::int64_t in_base, std::int64_t in_inc,
                                                                    int in_lv) const {
  if (in_lv <= 0 || !is_valid_curve(in_base, in_inc)) return nullptr;
  // Level 1 always starts at 0; experience 1 lies in it unless base is 1.
  if (in_lv == 1) return make_data(in_base, in_inc, in_base > 1 ? 1 : 0);
  // The start of level lv is T(lv - 1); past the 64-bit range no experience reaches it.
  std::int64_t start = in_base;
  for (std::int64_t lv = 2; lv < in_lv; ++lv) {
    if (!step_total(in_base, in_inc, lv, start)) return nullptr;
  }
  return make_data(in_base, in_inc, start);
}

std::int64_t unit_level_mgr::get_exp(std::int64_t in_base, std::int64_t in_inc, int in_lv) const {
  const auto data = make_data_using_lv(in_base, in_inc, in_lv);
  return data ? data->start_exp() : -1;
}

}  // namespace ns_unit
