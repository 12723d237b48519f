/*
 * Computes the amount and probability of equipment stones from the level's row. Both methods find
 * the row through row_of and hand the stone columns to the shared block rule, stepping by chapter.
 */
#include "src/model/battle/stage/util_equipment_stone.h"

#include "src/model/battle/stage/local_data.h"
#include "src/model/battle/stage/util_drop_block.h"

namespace ns_stage {

namespace {

local_data::data_ptr row_of(int in_lv, int in_chapter) {
  return util_drop_block::get_row(in_lv, in_chapter, &stage_data::equipment_stone_range_count);
}

}  // namespace

std::shared_ptr<lib_infinity_number::infinity_number> util_equipment_stone::get_value(int in_lv,
                                                                                     int in_chapter) const {
  const local_data::data_ptr row = row_of(in_lv, in_chapter);
  // Null means there is no row; an amount of 0 still comes back as a number object, so callers
  // have to tell the two apart.
  if (!row) return nullptr;
  const int amount = util_drop_block::get_amount(row->equipment_stone_start(), row->equipment_stone_add(),
                                                 row->equipment_stone_max(), row->equipment_stone_range_count(),
                                                 row->equipment_stone_range_max(), in_chapter);
  return std::make_shared<lib_infinity_number::infinity_number>(amount);
}

float util_equipment_stone::get_prob(int in_lv, int in_chapter) const {
  const local_data::data_ptr row = row_of(in_lv, in_chapter);
  if (!row) return 0.0f;
  // With a block size of 10, chapter 25 stands four steps above the start, and chapter 31 is back
  // at the start.
  return util_drop_block::get_prob(row->equipment_stone_prob_start(), row->equipment_stone_prob_add(),
                                   row->equipment_stone_prob_max(), row->equipment_stone_range_count(),
                                   row->equipment_stone_range_max(), in_chapter);
}

}  // namespace ns_stage
