// ns_collection::collection_info: a collection a side holds: its level (0 until first levelled),
// the copies held, and the ability its row grants at that level (null at level 0 or without one),
// recomputed whenever the level changes. Owned by its store.
#pragma once

#include <cstdint>
#include <memory>

#include "src/model/battle/rules/ability/ability_stat_data.h"
#include "src/features/collection/collection_enum.h"

namespace ns_collection {

class collection_info {
 public:
  static constexpr const char* TAG = "ns_collection.collection_info";

  explicit collection_info(collection_enum::index in_index) : index_(in_index) {}

  collection_enum::index index() const { return index_; }
  int lv() const { return lv_; }
  // Levels below 1 are ignored; a new level recomputes the ability.
  void set_lv(int in_value);
  std::int64_t count() const { return count_; }
  void set_count(std::int64_t in_value) { count_ = in_value; }
  // True without a row; false when the row has no cap (max_lv below 1).
  bool is_lv_max() const;
  const std::shared_ptr<ns_ability::ability_stat_data>& ability() const { return ability_; }
  // The row's ability at the current level; false when the row is missing (the ability is left as
  // it was) or gives none (always at level 0).
  bool refresh_stat(bool in_is_force);

 private:
  collection_enum::index index_ = collection_enum::index::NONE;
  int lv_ = 0;
  std::int64_t count_ = 0;
  std::shared_ptr<ns_ability::ability_stat_data> ability_;
};

}  // namespace ns_collection
