// ns_skill_hero::skill_hero_info: a hero skill a side owns, at its level, and the skill's numbers
// at that level (none until the skill tree's stat rules work them out: the numbers then read 0
// and the skill and target kind -1). Owned by its store (skill_hero_info_mgr).
#pragma once

#include <memory>

#include "src/battle/objects/skill/skill_stat_data.h"
#include "src/features/skill_hero/skill_hero_enum.h"

namespace ns_skill_hero {

class skill_hero_info {
 public:
  static constexpr const char* TAG = "ns_skill_hero.skill_hero_info";

  // A new skill at level 1.
  explicit skill_hero_info(skill_hero_enum::index in_index) : skill_hero_index_(in_index) {}

  skill_hero_enum::index skill_hero_index() const { return skill_hero_index_; }
  int lv() const { return lv_; }
  // Values below 0 are ignored.
  void set_lv(int in_value) {
    if (in_value >= 0) lv_ = in_value;
  }

  const std::shared_ptr<ns_skill::skill_stat_data>& skill_stat_data() const { return skill_stat_data_; }
  ns_skill::skill_enum::index skill_index() const {
    return skill_stat_data_ ? skill_stat_data_->index() : ns_skill::skill_enum::index::NONE;
  }
  float ratio() const { return skill_stat_data_ ? skill_stat_data_->ratio() : 0.0f; }
  float prob() const { return skill_stat_data_ ? skill_stat_data_->probability() : 0.0f; }
  float cooltime() const { return skill_stat_data_ ? skill_stat_data_->cooltime() : 0.0f; }
  float duration() const { return skill_stat_data_ ? skill_stat_data_->duration() : 0.0f; }
  float range_circle() const { return skill_stat_data_ ? skill_stat_data_->range_circle() : 0.0f; }
  ns_skill::skill_enum::target_type target_type() const {
    return skill_stat_data_ ? skill_stat_data_->target_type() : ns_skill::skill_enum::target_type::NONE;
  }
  // The mana cost of the skill's row; the rows carry none yet.
  int mp() const { return -1; }

 private:
  skill_hero_enum::index skill_hero_index_ = skill_hero_enum::index::NONE;
  int lv_ = 1;
  std::shared_ptr<ns_skill::skill_stat_data> skill_stat_data_;
};

}  // namespace ns_skill_hero
