// ns_trophy::trophy_info: a trophy a side owns: its level, its spare cards, and the ability it
// grants at that level (null when none; the level formula that computes it comes with the trophy
// rules). Owned by its store (trophy_info_mgr).
#pragma once

#include <cstdint>
#include <memory>

#include "src/battle/rules/ability/ability_stat_data.h"

namespace ns_trophy {

class trophy_info {
 public:
  static constexpr const char* TAG = "ns_trophy.trophy_info";

  // A new trophy: level 1, no spare cards.
  explicit trophy_info(int in_index) : index_(in_index) {}

  int index() const { return index_; }
  int lv() const { return lv_; }
  // Levels below 1 are ignored.
  void set_lv(int in_value) {
    if (in_value >= 1) lv_ = in_value;
  }
  std::int64_t count() const { return count_; }
  void set_count(std::int64_t in_value) { count_ = in_value; }
  const std::shared_ptr<ns_ability::ability_stat_data>& ability() const { return ability_; }
  void set_ability(std::shared_ptr<ns_ability::ability_stat_data> in_ability) { ability_ = std::move(in_ability); }

 private:
  int index_ = -1;
  int lv_ = 1;
  std::int64_t count_ = 0;
  std::shared_ptr<ns_ability::ability_stat_data> ability_;
};

}  // namespace ns_trophy
