// ns_stage::stage_data: one level's row of the stage table, the tuning numbers of the campaign's
// rewards on that level (gold multiplier, hero exp, and the equipment, equipment-stone and
// collection drops by blocks of chapters or laps). Counts are -1 and ratios 0 until loaded.
// Read-only once the table holds it.
#pragma once

#include "src/model/battle/stage/json_data.h"

namespace ns_stage {

// Gives the short keys of json_data readable names and makes them read-only apart from load. The
// values are passed on as they stand, with no clamping or cross-checking, so a reader has to
// handle -1 as "not set" itself. A ratio of 0 does not tell a missing key from a written zero.
// Equipment, equipment stones and collection items share one pattern: start, add and max values,
// the same three for the probability, then a range count and a range maximum.
class stage_data {
 public:
  int lv() const { return lv_; }
  float gold_add() const { return gold_add_; }
  // Filled from e_a_b, which json_data describes as the exp per stage.
  int exp_add_boss() const { return exp_add_boss_; }
  int exp_add_chapter() const { return exp_add_chapter_; }
  // Start and max are orders within an equipment type, not equipment indexes;
  // equipment_drop_source::get_index turns a type and such an order into an index.
  int equipment_index_start() const { return equipment_index_start_; }
  int equipment_index_max() const { return equipment_index_max_; }
  float equipment_prob_start() const { return equipment_prob_start_; }
  float equipment_prob_add() const { return equipment_prob_add_; }
  float equipment_prob_max() const { return equipment_prob_max_; }
  int equipment_range_count() const { return equipment_range_count_; }
  int equipment_range_max() const { return equipment_range_max_; }
  // Unlike the equipment group, start, add and max here are amounts of stones, and the add applies
  // per block.
  int equipment_stone_start() const { return equipment_stone_start_; }
  int equipment_stone_add() const { return equipment_stone_add_; }
  int equipment_stone_max() const { return equipment_stone_max_; }
  float equipment_stone_prob_start() const { return equipment_stone_prob_start_; }
  float equipment_stone_prob_add() const { return equipment_stone_prob_add_; }
  float equipment_stone_prob_max() const { return equipment_stone_prob_max_; }
  int equipment_stone_range_count() const { return equipment_stone_range_count_; }
  int equipment_stone_range_max() const { return equipment_stone_range_max_; }
  // Same layout as the stones, but json_data counts these by laps of twelve chapters.
  int collection_start() const { return collection_start_; }
  int collection_add() const { return collection_add_; }
  int collection_max() const { return collection_max_; }
  float collection_prob_start() const { return collection_prob_start_; }
  float collection_prob_add() const { return collection_prob_add_; }
  float collection_prob_max() const { return collection_prob_max_; }
  int collection_range_count() const { return collection_range_count_; }
  int collection_range_max() const { return collection_range_max_; }

  // Copies the record's values; false for no record.
  bool load(const json_data* in_data) {
    // A null record leaves the values already held as they were.
    if (!in_data) return false;
    // Every field is overwritten, also on a second load: a key missing from the new row brings in
    // json_data's default instead of keeping the old value. The assignments pair fields by hand,
    // so a new column needs a member, a getter and a line here.
    lv_ = in_data->l;
    gold_add_ = in_data->g_a;
    exp_add_boss_ = in_data->e_a_b;
    exp_add_chapter_ = in_data->e_a_c;
    equipment_index_start_ = in_data->e_s;
    equipment_index_max_ = in_data->e_m;
    equipment_prob_start_ = in_data->e_p_s;
    equipment_prob_add_ = in_data->e_p_a;
    equipment_prob_max_ = in_data->e_p_m;
    equipment_range_count_ = in_data->e_r_c;
    equipment_range_max_ = in_data->e_r_m;
    equipment_stone_start_ = in_data->es_s;
    equipment_stone_add_ = in_data->es_a;
    equipment_stone_max_ = in_data->es_m;
    equipment_stone_prob_start_ = in_data->es_p_s;
    equipment_stone_prob_add_ = in_data->es_p_a;
    equipment_stone_prob_max_ = in_data->es_p_m;
    equipment_stone_range_count_ = in_data->es_r_c;
    equipment_stone_range_max_ = in_data->es_r_m;
    collection_start_ = in_data->c_s;
    collection_add_ = in_data->c_a;
    collection_max_ = in_data->c_m;
    collection_prob_start_ = in_data->c_p_s;
    collection_prob_add_ = in_data->c_p_a;
    collection_prob_max_ = in_data->c_p_m;
    collection_range_count_ = in_data->c_r_c;
    collection_range_max_ = in_data->c_r_m;
    return true;
  }

 private:
  // These defaults match those of json_data, so a row without a given key and an object that was
  // not loaded read the same for that field.
  int lv_ = -1;
  float gold_add_ = 0.0f;
  int exp_add_boss_ = -1;
  int exp_add_chapter_ = -1;
  int equipment_index_start_ = -1;
  int equipment_index_max_ = -1;
  float equipment_prob_start_ = 0.0f;
  float equipment_prob_add_ = 0.0f;
  float equipment_prob_max_ = 0.0f;
  int equipment_range_count_ = -1;
  int equipment_range_max_ = -1;
  int equipment_stone_start_ = -1;
  int equipment_stone_add_ = -1;
  int equipment_stone_max_ = -1;
  float equipment_stone_prob_start_ = 0.0f;
  float equipment_stone_prob_add_ = 0.0f;
  float equipment_stone_prob_max_ = 0.0f;
  int equipment_stone_range_count_ = -1;
  int equipment_stone_range_max_ = -1;
  int collection_start_ = -1;
  int collection_add_ = -1;
  int collection_max_ = -1;
  float collection_prob_start_ = 0.0f;
  float collection_prob_add_ = 0.0f;
  float collection_prob_max_ = 0.0f;
  int collection_range_count_ = -1;
  int collection_range_max_ = -1;
};

}  // namespace ns_stage
