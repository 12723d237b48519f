/*
 * Computes hero exp from a per-level base plus growth by stage and chapter. The base of a level is
 * itself a make_value result of the level below, so the two calculations call each other; the
 * cache, seeded with level 1 and filled upward, keeps that from becoming a deep recursion.
 */
#include "src/model/battle/stage/util_exp.h"

#include <limits>

#include "src/model/battle/stage/local_data.h"
#include "src/model/battle/stage/stage_enum.h"

namespace ns_stage {

namespace {

constexpr std::int64_t MAX = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t MIN = std::numeric_limits<std::int64_t>::min();

std::int64_t sat_add(std::int64_t in_a, std::int64_t in_b) {
  std::int64_t out = 0;
  if (!__builtin_add_overflow(in_a, in_b, &out)) return out;
  // Two numbers overflow only when their signs agree, so the sign of one tells which end was
  // passed.
  return in_b > 0 ? MAX : MIN;
}
std::int64_t sat_mul(std::int64_t in_a, std::int64_t in_b) {
  std::int64_t out = 0;
  if (!__builtin_mul_overflow(in_a, in_b, &out)) return out;
  return (in_a < 0) == (in_b < 0) ? MAX : MIN;
}

}  // namespace

util_exp::util_exp() { base_value_items_.add(1, stage_enum::EXP_DEFAULT); }

std::int64_t util_exp::get_value(int in_lv, int in_chapter, int in_stage) {
  if (in_lv < 1 || in_chapter < 1 || in_stage < 1) return -1;
  return make_value(in_lv, in_chapter, in_stage);
}

std::int64_t util_exp::make_value(int in_lv, int in_chapter, int in_stage) {
  if (in_lv < 1 || in_chapter < 1 || in_stage < 1) return -1;
  const auto row = local_data::instance().get_data_using_lv(in_lv);
  if (!row) return -1;
  const std::int64_t base = get_base_value(in_lv);
  if (base <= 0) return -1;
  const std::int64_t chapters = std::int64_t{in_chapter} - 1;
  // Stage 100 of chapter 1 and stage 1 of chapter 2 both count 99 stages, so crossing into a new
  // chapter adds only the chapter exp. Chapter 10, stage 1 counts 99 x 9 = 891 stages and 9
  // chapters.
  const std::int64_t stages = sat_add(sat_mul(stage_enum::MAX_STAGE - 1, chapters), std::int64_t{in_stage} - 1);
  return sat_add(sat_add(base, sat_mul(row->exp_add_boss(), stages)), sat_mul(row->exp_add_chapter(), chapters));
}

std::int64_t util_exp::get_base_value(int in_lv) {
  if (in_lv < 1) return -1;
  if (const std::int64_t cached = get_base_value_internal(in_lv); cached > 0) return cached;
  const int from = find_base_value_exist_last_lv(in_lv);
  // Going upward matters: make_base_value(lv) needs the base of lv - 1, which is in the cache by
  // then. On a failure the levels already filled stay cached.
  for (int lv = (from < 1 ? 1 : from) + 1; lv <= in_lv; ++lv) {
    const std::int64_t value = make_base_value(lv);
    if (value <= 0) return -1;
    base_value_items_.add(lv, value);
  }
  return get_base_value_internal(in_lv);
}

std::int64_t util_exp::make_base_value(int in_lv) {
  if (in_lv < 1) return -1;
  if (in_lv == 1) return stage_enum::EXP_DEFAULT;
  return make_value(in_lv - 1, stage_enum::NEXT_LV_BASE_PREV_CHAPTER, 1);
}

std::int64_t util_exp::get_base_value_internal(int in_lv) const {
  if (!base_value_items_.has_item(in_lv)) return -1;
  return base_value_items_.get_item(in_lv);
}

int util_exp::find_base_value_exist_last_lv(int in_start_lv) const {
  int best = -1;
  for (int lv : base_value_items_.index_list()) {
    if (lv < in_start_lv && lv > best && base_value_items_.get_item(lv) > 0) best = lv;
  }
  return best;
}

}  // namespace ns_stage
