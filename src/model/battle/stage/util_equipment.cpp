/*
 * Turns a level and chapter into an equipment type order and a drop probability, both taken from
 * the level's row with equipment_range_count as the block size.
 */
#include "src/model/battle/stage/util_equipment.h"

#include "src/model/battle/stage/local_data.h"
#include "src/model/battle/stage/util_drop_block.h"
#include "src/framework/core/util_mgr.h"

namespace ns_stage {

namespace {

local_data::data_ptr row_of(int in_lv, int in_chapter) {
  return util_drop_block::get_row(in_lv, in_chapter, &stage_data::equipment_range_count);
}

}  // namespace

int util_equipment::get_type_order(int in_lv, int in_chapter) const {
  const local_data::data_ptr row = row_of(in_lv, in_chapter);
  if (!row) return -1;
  // With a block size of 10 and a start of 1, chapter 25 has two whole blocks behind it and gives
  // order 3. The sum is 64-bit so that it cannot overflow before the clamp to 0 ..
  // equipment_index_max.
  const std::int64_t order =
      row->equipment_index_start() + std::int64_t{util_drop_block::get_block(in_chapter, row->equipment_range_count())};
  return static_cast<int>(
      util_mgr::instance().find_value(order, std::int64_t{0}, std::int64_t{row->equipment_index_max()}));
}

float util_equipment::get_prob(int in_lv, int in_chapter) const {
  const local_data::data_ptr row = row_of(in_lv, in_chapter);
  if (!row) return 0.0f;
  return util_drop_block::get_prob(row->equipment_prob_start(), row->equipment_prob_add(), row->equipment_prob_max(),
                                   row->equipment_range_count(), row->equipment_range_max(), in_chapter);
}

}  // namespace ns_stage
