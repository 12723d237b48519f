// ns_trophy::trophy_info: a trophy a side owns: its level, its spare cards, and the ability its row
// grants at that level (null when the row has none or is missing), recomputed whenever the level
// changes. Owned by its store (trophy_info_mgr).
#pragma once

#include <cstdint>
#include <memory>

#include "src/model/battle/rules/ability/ability_stat_data.h"

namespace ns_trophy {

class trophy_info {
 public:
  static constexpr const char* TAG = "ns_trophy.trophy_info";

  // A new trophy: level 1, no spare cards, its ability computed.
  explicit trophy_info(int in_index) : index_(in_index) { refresh_stat(true); }

  int index() const { return index_; }
  int lv() const { return lv_; }
  // Levels below 1 are ignored; a new level recomputes the ability.
  void set_lv(int in_value);
  std::int64_t count() const { return count_; }
  void set_count(std::int64_t in_value) { count_ = in_value; }
  const std::shared_ptr<ns_ability::ability_stat_data>& ability() const { return ability_; }

  // The row's ability at the current level; false when the row is missing (the ability is left as
  // it was) or gives none at this level.
  bool refresh_stat(bool in_is_force);
  // True without a row; false for a row without cap; otherwise whether lv reached the cap.
  bool is_lv_max() const;

 private:
  int index_ = -1;
  int lv_ = 1;
  std::int64_t count_ = 0;
  std::shared_ptr<ns_ability::ability_stat_data> ability_;
};

}  // namespace ns_trophy
