// ns_unit::unit_base_stat: the stats a unit kind's table row gives (hit points at level 1 and per
// level, move speed, attack interval, critical numbers, poison resistance, range, facing,
// position, the kind's own skill and its bullets). Filled by the row, read when a unit's stat set
// and record are built. Owned by the table row.
#pragma once

#include <memory>
#include <vector>

#include "src/model/battle/objects/skill/skill_stat_data.h"
#include "src/model/battle/unit/unit_bullet_info.h"
#include "src/model/battle/unit/unit_enum.h"
#include "src/services/game/stat_enum.h"

namespace ns_unit {

class unit_base_stat {
 public:
  // Facing RIGHT, an empty skill and no bullets.
  unit_base_stat() { init(); }

  // A new empty skill and bullet list; true.
  bool init();

  int base_hp() const { return base_hp_; }
  void set_base_hp(int in_value) { base_hp_ = in_value; }
  // Hit points added per level above 1.
  int lv_inc_hp() const { return lv_inc_hp_; }
  void set_lv_inc_hp(int in_value) { lv_inc_hp_ = in_value; }
  float move_speed() const { return move_speed_; }
  void set_move_speed(float in_value) { move_speed_ = in_value; }
  // Seconds per attack.
  float attack_speed() const { return attack_speed_; }
  void set_attack_speed(float in_value) { attack_speed_ = in_value; }
  float critical_prob() const { return critical_prob_; }
  void set_critical_prob(float in_value) { critical_prob_ = in_value; }
  float critical_ratio() const { return critical_ratio_; }
  void set_critical_ratio(float in_value) { critical_ratio_ = in_value; }
  float resistance_poison() const { return resistance_poison_; }
  void set_resistance_poison(float in_value) { resistance_poison_ = in_value; }
  unit_enum::range_type range_type() const { return range_type_; }
  void set_range_type(unit_enum::range_type in_value) { range_type_ = in_value; }
  unit_enum::dir default_dir() const { return default_dir_; }
  void set_default_dir(unit_enum::dir in_value) { default_dir_ = in_value; }
  unit_enum::pos_type pos_type() const { return pos_type_; }
  void set_pos_type(unit_enum::pos_type in_value) { pos_type_ = in_value; }

  const std::shared_ptr<ns_skill::skill_stat_data>& skill_stat_data() const { return skill_stat_data_; }
  // The skill's numbers; reads give -1 without a skill.
  ns_skill::skill_enum::index skill_index() const;
  void set_skill_index(ns_skill::skill_enum::index in_value);
  float skill_cooltime() const;
  void set_skill_cooltime(float in_value);
  float skill_duration() const;
  void set_skill_duration(float in_value);
  float skill_ratio() const;
  void set_skill_ratio(float in_value);
  float skill_probability() const;
  void set_skill_probability(float in_value);
  float skill_range_circle() const;
  void set_skill_range_circle(float in_value);
  ns_skill::skill_enum::target_type skill_target_type() const;
  void set_skill_target_type(ns_skill::skill_enum::target_type in_value);

  // In table order.
  const std::vector<unit_bullet_info>& bullet_info_list() const { return bullet_info_list_; }
  // Appends a bullet; false (nothing added) for NONE.
  bool push_bullet_info(ns_bullet::bullet_enum::index in_bullet_index);

  // base_hp for HP, 0 for any other stat.
  int get_base_stat(stat_enum::index in_stat_type) const { return in_stat_type == stat_enum::index::HP ? base_hp_ : 0; }
  // lv_inc_hp for HP, 0 for any other stat.
  int get_lv_inc_stat(stat_enum::index in_stat_type) const {
    return in_stat_type == stat_enum::index::HP ? lv_inc_hp_ : 0;
  }

 private:
  int base_hp_ = 0;
  int lv_inc_hp_ = 0;
  float move_speed_ = 0.0f;
  float attack_speed_ = 0.0f;
  float critical_prob_ = 0.0f;
  float critical_ratio_ = 0.0f;
  float resistance_poison_ = 0.0f;
  unit_enum::range_type range_type_ = unit_enum::range_type::NONE;
  unit_enum::dir default_dir_ = unit_enum::dir::RIGHT;
  unit_enum::pos_type pos_type_ = unit_enum::pos_type::NONE;
  std::shared_ptr<ns_skill::skill_stat_data> skill_stat_data_;
  std::vector<unit_bullet_info> bullet_info_list_;
};

}  // namespace ns_unit
