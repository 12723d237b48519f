// ns_skill_hero::skill_hero_info: a hero skill a side owns, at its level, with the skill's numbers
// at that level (worked out from its table row, again on every level change and after a load). A
// skill whose row has left the table stays owned, with no numbers (they read 0, the skill and
// target kind -1) and counts as at its cap. Owned by its store (skill_hero_info_mgr).
#pragma once

#include <memory>
#include <string>

#include "src/model/battle/objects/skill/skill_stat_data.h"
#include "src/model/battle/unit/unit_skill_data.h"
#include "src/features/skill_hero/skill_hero_data.h"
#include "src/model/battle/unit/hero/skill_hero_enum.h"

namespace ns_skill_hero {

class skill_hero_info {
 public:
  static constexpr const char* TAG = "ns_skill_hero.skill_hero_info";

  // A new skill at level 1 (or a saved one at its level), linked to its row.
  explicit skill_hero_info(skill_hero_enum::index in_index, int in_lv = 1);

  skill_hero_enum::index skill_hero_index() const { return skill_hero_index_; }
  int lv() const { return lv_; }
  // Values below 0 are ignored; the numbers follow the new level.
  void set_lv(int in_value);
  // Links the row again and works the numbers out; true.
  bool set_after_load();
  // The numbers at the current level; true.
  bool refresh_stat();

  const std::shared_ptr<ns_skill_hero::skill_hero_data>& skill_hero_data() const { return skill_hero_data_; }
  const std::shared_ptr<ns_skill::skill_stat_data>& skill_stat_data() const { return skill_stat_data_; }
  // The row's general skill; -1 without row or numbers.
  ns_skill::skill_enum::index skill_index() const;
  float ratio() const { return skill_stat_data_ ? skill_stat_data_->ratio() : 0.0f; }
  float prob() const { return skill_stat_data_ ? skill_stat_data_->probability() : 0.0f; }
  float cooltime() const { return skill_stat_data_ ? skill_stat_data_->cooltime() : 0.0f; }
  float duration() const { return skill_stat_data_ ? skill_stat_data_->duration() : 0.0f; }
  float range_circle() const { return skill_stat_data_ ? skill_stat_data_->range_circle() : 0.0f; }
  ns_skill::skill_enum::target_type target_type() const {
    return skill_stat_data_ ? skill_stat_data_->target_type() : ns_skill::skill_enum::target_type::NONE;
  }
  // The row's mana cost; -1 without row.
  int mp() const { return skill_hero_data_ ? skill_hero_data_->mp : -1; }
  // The general skill's name in the current language; "" without one.
  std::string name() const;
  // True without row; never with a row without cap; otherwise once the level reaches the cap.
  bool is_lv_max() const;
  // The hero's skill slot of this skill in battle: these numbers (its element stays -1).
  std::shared_ptr<ns_unit::unit_skill_data> make_unit_skill_data() const;

 private:
  skill_hero_enum::index skill_hero_index_ = skill_hero_enum::index::NONE;
  int lv_ = 1;
  std::shared_ptr<ns_skill::skill_stat_data> skill_stat_data_;
  std::shared_ptr<ns_skill_hero::skill_hero_data> skill_hero_data_;
};

}  // namespace ns_skill_hero
