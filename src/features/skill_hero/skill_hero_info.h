// ns_skill_hero::skill_hero_info: a hero skill a side owns, at its level. Its stats at that level
// come with the skill tree's rules. Owned by its store (skill_hero_info_mgr).
#pragma once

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

 private:
  skill_hero_enum::index skill_hero_index_ = skill_hero_enum::index::NONE;
  int lv_ = 1;
};

}  // namespace ns_skill_hero
