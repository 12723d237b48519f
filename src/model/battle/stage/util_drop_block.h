// ns_stage::util_drop_block: the block rule the equipment, equipment-stone and collection drops
// share. Chapters (or laps) come in blocks of range_count: the amount climbs once per block, the
// probability climbs step by step inside a block and starts again with the next one; past
// range_max both stand at their caps. Callers refuse a range_count below 1 first. Stateless.
#pragma once

#include <cstdint>

#include "src/model/battle/stage/local_data.h"
#include "src/model/battle/stage/util_float.h"
#include "src/framework/core/util_mgr.h"

namespace ns_stage {

class util_drop_block {
 public:
  // The level's row when level and chapter are 1 or more and the row's block size (one of its
  // range counts) is 1 or more; null otherwise.
  static local_data::data_ptr get_row(int in_lv, int in_chapter, int (stage_data::*in_range_count)() const) {
    if (in_lv < 1 || in_chapter < 1) return nullptr;
    local_data::data_ptr row = local_data::instance().get_data_using_lv(in_lv);
    return row && ((*row).*in_range_count)() >= 1 ? row : nullptr;
  }

  // Whole blocks before step x (1 and up): floor((x - 1) / range_count).
  static int get_block(int in_x, int in_range_count) { return util_float::floor_div(in_x - 1LL, in_range_count); }

  // clamp(start + add x block, 0, max); max past range_max.
  static int get_amount(int in_start, int in_add, int in_max, int in_range_count, int in_range_max, int in_x) {
    if (in_x > in_range_max) return in_max;
    const std::int64_t value = in_start + std::int64_t{in_add} * get_block(in_x, in_range_count);
    return static_cast<int>(util_mgr::instance().find_value(value, std::int64_t{0}, std::int64_t{in_max}));
  }

  // clamp(start + add x ((x - 1) mod range_count), 0, max) in floats; max past range_max.
  static float get_prob(float in_start, float in_add, float in_max, int in_range_count, int in_range_max, int in_x) {
    if (in_x > in_range_max) return in_max;
    const float value = in_start + in_add * static_cast<float>((in_x - 1) % in_range_count);
    return util_mgr::instance().find_value(value, 0.0f, in_max);
  }
};

}  // namespace ns_stage
