// ns_unit::soldier::soldier_info: one soldier a team owns: its level, awakening count and spare
// cards, linked to its table row. Owned by its roster (soldier_info_mgr).
#pragma once

#include <cstdint>
#include <memory>

#include "src/battle/unit/soldier/soldier_data.h"

namespace ns_unit::soldier {

class soldier_info {
 public:
  static constexpr const char* TAG = "ns_unit.soldier.soldier_info";

  // A new soldier: level 1, awakening 0, no cards.
  soldier_info(soldier_enum::index in_index, std::shared_ptr<ns_unit::soldier::soldier_data> in_data)
      : soldier_index_(in_index), soldier_data_(std::move(in_data)) {}

  soldier_enum::index soldier_index() const { return soldier_index_; }
  int lv() const { return lv_; }
  // Negative values are ignored (likewise for awakening and card).
  void set_lv(int in_value) {
    if (in_value >= 0) lv_ = in_value;
  }
  int awakening() const { return awakening_; }
  void set_awakening(int in_value) {
    if (in_value >= 0) awakening_ = in_value;
  }
  std::int64_t card() const { return card_; }
  void set_card(std::int64_t in_value) {
    if (in_value >= 0) card_ = in_value;
  }
  // The star of its row; 1 without a row.
  int star() const { return soldier_data_ ? soldier_data_->star : 1; }
  const std::shared_ptr<ns_unit::soldier::soldier_data>& soldier_data() const { return soldier_data_; }

 private:
  soldier_enum::index soldier_index_ = soldier_enum::index::NONE;
  int lv_ = 1;
  int awakening_ = 0;
  std::int64_t card_ = 0;
  std::shared_ptr<ns_unit::soldier::soldier_data> soldier_data_;
};

}  // namespace ns_unit::soldier
