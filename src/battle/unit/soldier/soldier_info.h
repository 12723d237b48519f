// ns_unit::soldier::soldier_info: one soldier a team owns: its level, awakening count and spare
// cards (saved), linked to its table row, with its stats for its team (rebuilt from the row).
// Owned by its roster (soldier_info_mgr).
#pragma once

#include <cstdint>
#include <memory>

#include "src/battle/rules/stat/unit_stat.h"
#include "src/battle/unit/soldier/soldier_data.h"
#include "src/core/game/scene_enum.h"

namespace ns_unit::soldier {

class soldier_info {
 public:
  static constexpr const char* TAG = "ns_unit.soldier.soldier_info";

  // A new soldier: level 1, awakening 0, no cards.
  soldier_info(soldier_enum::index in_index, std::shared_ptr<ns_unit::soldier::soldier_data> in_data)
      : soldier_index_(in_index), soldier_data_(std::move(in_data)) {
    make_stat();
  }
  // A soldier as saved, linked to its row (set_after_load).
  soldier_info(soldier_enum::index in_index, int in_lv, int in_awakening, std::int64_t in_card)
      : soldier_index_(in_index), lv_(in_lv), awakening_(in_awakening), card_(in_card) {
    set_after_load();
  }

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
  // One more card; a count at the 64-bit maximum stays there.
  void add_card() {
    if (card_ < INT64_MAX) ++card_;
  }
  // The star of its row; 1 without a row.
  int star() const { return soldier_data_ ? soldier_data_->star : 1; }
  // True without a row; false when the row has no cap.
  bool is_lv_max() const { return !soldier_data_ || (soldier_data_->max_lv > 0 && lv_ >= soldier_data_->max_lv); }
  // True without a row.
  bool is_awakening_max() const { return !soldier_data_ || awakening_ > soldier_enum::AWAKENING_MAX - 1; }
  const std::shared_ptr<ns_unit::soldier::soldier_data>& soldier_data() const { return soldier_data_; }
  // Null for a soldier whose row is missing.
  unit_stat* stat() const { return stat_.get(); }

  // Re-attaches the row and rebuilds the stats from it; false (nothing made) without an index or
  // a row.
  bool set_after_load();
  // Forgets the scene whose stats were refreshed; true.
  bool reset_did_refresh_stat() {
    refresh_stat_scene_index_ = ns_scene::scene_enum::index::NONE;
    return true;
  }

 private:
  void make_stat();

  soldier_enum::index soldier_index_ = soldier_enum::index::NONE;
  int lv_ = 1;
  int awakening_ = 0;
  std::int64_t card_ = 0;
  std::shared_ptr<ns_unit::soldier::soldier_data> soldier_data_;
  std::unique_ptr<unit_stat> stat_;
  ns_scene::scene_enum::index refresh_stat_scene_index_ = ns_scene::scene_enum::index::NONE;
};

}  // namespace ns_unit::soldier
