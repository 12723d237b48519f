// ns_unit::hero::hero_info: the hero a side owns: its level and awakening, and its battle state
// between hero actors (play data). Owned by its roster (hero_info_mgr).
#pragma once

#include <memory>

#include "src/battle/unit/hero/hero_play_data.h"
#include "src/battle/unit/hero_enum.h"

namespace ns_unit::hero {

class hero_info {
 public:
  static constexpr const char* TAG = "ns_unit.hero.hero_info";

  explicit hero_info(hero_enum::index in_index) : index_(in_index) {}

  hero_enum::index index() const { return index_; }
  int lv() const { return lv_; }
  int awakening() const { return awakening_; }
  const std::shared_ptr<hero_play_data>& play_data() const { return play_data_; }

  // Resets the play data's cooldowns, stats, abilities and HP/MP (a fresh start); false without
  // it.
  bool reset_play_data() {
    if (!play_data_) return false;
    play_data_->reset_cooltime();
    play_data_->reset_stat();
    play_data_->reset_ability_data();
    play_data_->reset_play_stat();
    return true;
  }

 private:
  hero_enum::index index_ = hero_enum::index::NONE;
  int lv_ = 1;
  int awakening_ = 0;
  std::shared_ptr<hero_play_data> play_data_ = std::make_shared<hero_play_data>();
};

}  // namespace ns_unit::hero
