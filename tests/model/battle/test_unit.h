// A unit kind for the battle tests, as the game's kinds behave: its first making subscribes it,
// faces the way its side walks (unflipped), hands a monster's health bar to its UI and makes its
// attack object; every init copies the levels; reset_stat lays the numbers the test gives it (a
// kind reads them from its table row; a sure hit by default) and, like the hero, a hero keeps the HP it has;
// the skill slots a test gives it join its record before its slot objects are made. It reads
// its body boxes only when the test asks (set_rect).
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "src/model/battle/rules/stat/unit_stat.h"
#include "src/model/battle/unit/unit.h"
#include "src/framework/core/infinity_number.h"

class test_unit : public ns_unit::unit {
 public:
  float hp_value = 100.0f;
  float attack_value = 10.0f;
  float attack_speed = 1.0f;
  float move_speed = 2.0f;
  float range_value = 0.5f;
  // A hit of 100 against no dodge never misses.
  float hit_value = 100.0f;
  float dodge_value = 0.0f;
  float critical_prob = 0.0f;
  float critical_ratio = 0.0f;
  bool is_reset_stat_ok = true;
  // Skill slots laid into the record on first making, before the slot objects are made.
  std::vector<std::pair<int, std::shared_ptr<ns_unit::unit_skill_data>>> skills;
  int reset_stat_count = 0;
  int print_stat_count = 0;

  bool print_stat() override {
    ++print_stat_count;
    return true;
  }

  bool init(const std::shared_ptr<ns_unit::unit_make_data>& in_make_data, bool in_is_reuse) override {
    if (!unit::init(in_make_data, in_is_reuse)) return false;
    if (!in_is_reuse) {
      add_event();
      const bool walks_right = team() == ns_team::team_enum::team_type::MY_TEAM ||
                               team() == ns_team::team_enum::team_type::OTHER_TEAM;
      data()->set_default_dir(walks_right ? ns_unit::unit_enum::dir::RIGHT : ns_unit::unit_enum::dir::LEFT);
      init_hp_gauge();
      for (const auto& [slot, skill] : skills) data()->add_skill_data(slot, skill);
      init_after();
    }
    data()->set_lv_info(in_make_data->lv(), in_make_data->awakening_lv());
    return true;
  }

  bool reset_stat() override {
    ++reset_stat_count;
    if (!is_reset_stat_ok || !stat() || !brain()) return false;
    const lib_infinity_number::infinity_number attack(attack_value);
    const lib_infinity_number::infinity_number hp(hp_value);
    stat()->set_origin_attack(&attack);
    stat()->set_origin_hp(&hp);
    stat()->set_origin_attack_speed(attack_speed);
    stat()->set_origin_move_speed(move_speed);
    stat()->set_origin_hit(hit_value);
    stat()->set_origin_dodge(dodge_value);
    stat()->set_origin_critical_prob(critical_prob);
    stat()->set_origin_critical_ratio(critical_ratio);
    const bool keeps_hp = unit_type() == ns_unit::unit_enum::unit_type::HERO && this->hp() && !this->hp()->is_empty();
    if (!keeps_hp) brain()->reset_hp(&hp);
    data()->set_range(range_value);
    return true;
  }
};
