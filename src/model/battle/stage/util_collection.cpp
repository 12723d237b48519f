/*
 * Works out which collection card a chapter offers, how many and how likely. The card comes from
 * the chapter number alone, while amount and probability read the level's row and pass the lap,
 * not the chapter, to the shared block rule.
 */
#include "src/model/battle/stage/util_collection.h"

#include "src/model/battle/stage/local_data.h"
#include "src/model/battle/stage/stage_enum.h"
#include "src/model/battle/stage/util_drop_block.h"

namespace ns_stage {

namespace {

local_data::data_ptr row_of(int in_lv, int in_chapter) {
  return util_drop_block::get_row(in_lv, in_chapter, &stage_data::collection_range_count);
}

}  // namespace

// The level is only checked for range and does not change the card: chapter 14 gives 13 mod 12 = 1
// on any level.
int util_collection::get_index(int in_lv, int in_chapter) const {
  if (in_lv < 1 || in_chapter < 1) return -1;
  return (in_chapter - 1) % stage_enum::BASE_CHAPTER_COUNT;
}

int util_collection::get_lap(int in_chapter) { return util_float::ceil_div(in_chapter, stage_enum::BASE_CHAPTER_COUNT); }

int util_collection::get_value(int in_lv, int in_chapter) const {
  const local_data::data_ptr row = row_of(in_lv, in_chapter);
  if (!row) return -1;
  // The row's range counts are measured in laps here. With a block size of 2, chapter 30 is lap 3,
  // one whole block is past, and the amount is start + add.
  return util_drop_block::get_amount(row->collection_start(), row->collection_add(), row->collection_max(),
                                     row->collection_range_count(), row->collection_range_max(), get_lap(in_chapter));
}

float util_collection::get_prob(int in_lv, int in_chapter) const {
  const local_data::data_ptr row = row_of(in_lv, in_chapter);
  if (!row) return 0.0f;
  return util_drop_block::get_prob(row->collection_prob_start(), row->collection_prob_add(), row->collection_prob_max(),
                                   row->collection_range_count(), row->collection_range_max(), get_lap(in_chapter));
}

}  // namespace ns_stage
