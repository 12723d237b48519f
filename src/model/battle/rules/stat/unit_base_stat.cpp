/*
 * Forwards the skill accessors to one shared skill_stat_data object and collects the bullets of
 * the kind. Construction runs init, which makes that object, so setters have somewhere to write
 * from the start. Plain numbers such as hit points live in the class itself and are not touched
 * here.
 */
#include "src/model/battle/rules/stat/unit_base_stat.h"

namespace ns_unit {

using ns_skill::skill_enum;

bool unit_base_stat::init() {
  // Makes a new object instead of clearing the old one, so a holder of the earlier pointer keeps
  // its values. A second init drops skill and bullets but leaves hit points, speeds and the other
  // plain fields as they were.
  skill_stat_data_ = std::make_shared<ns_skill::skill_stat_data>();
  bullet_info_list_.clear();
  return true;
}

skill_enum::index unit_base_stat::skill_index() const {
  return skill_stat_data_ ? skill_stat_data_->index() : skill_enum::index::NONE;
}
void unit_base_stat::set_skill_index(skill_enum::index in_value) {
  // Without a skill object the write is silently dropped, as in the setters below.
  if (skill_stat_data_) skill_stat_data_->set_index(in_value);
}
// The -1 marks a missing skill object; an existing one returns whatever it holds.
float unit_base_stat::skill_cooltime() const { return skill_stat_data_ ? skill_stat_data_->cooltime() : -1.0f; }
void unit_base_stat::set_skill_cooltime(float in_value) {
  if (skill_stat_data_) skill_stat_data_->set_cooltime(in_value);
}
float unit_base_stat::skill_duration() const { return skill_stat_data_ ? skill_stat_data_->duration() : -1.0f; }
void unit_base_stat::set_skill_duration(float in_value) {
  if (skill_stat_data_) skill_stat_data_->set_duration(in_value);
}
float unit_base_stat::skill_ratio() const { return skill_stat_data_ ? skill_stat_data_->ratio() : -1.0f; }
void unit_base_stat::set_skill_ratio(float in_value) {
  if (skill_stat_data_) skill_stat_data_->set_ratio(in_value);
}
float unit_base_stat::skill_probability() const { return skill_stat_data_ ? skill_stat_data_->probability() : -1.0f; }
void unit_base_stat::set_skill_probability(float in_value) {
  if (skill_stat_data_) skill_stat_data_->set_probability(in_value);
}
float unit_base_stat::skill_range_circle() const { return skill_stat_data_ ? skill_stat_data_->range_circle() : -1.0f; }
void unit_base_stat::set_skill_range_circle(float in_value) {
  if (skill_stat_data_) skill_stat_data_->set_range_circle(in_value);
}
skill_enum::target_type unit_base_stat::skill_target_type() const {
  return skill_stat_data_ ? skill_stat_data_->target_type() : skill_enum::target_type::NONE;
}
void unit_base_stat::set_skill_target_type(skill_enum::target_type in_value) {
  if (skill_stat_data_) skill_stat_data_->set_target_type(in_value);
}

bool unit_base_stat::push_bullet_info(ns_bullet::bullet_enum::index in_bullet_index) {
  if (in_bullet_index == ns_bullet::bullet_enum::index::NONE) return false;
  // Builds the entry in place from the index. Duplicates are kept, so pushing the same bullet
  // twice gives two entries in call order.
  bullet_info_list_.emplace_back(in_bullet_index);
  return true;
}

}  // namespace ns_unit
