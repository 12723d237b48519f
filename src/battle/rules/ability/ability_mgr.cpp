/*
 * Answers which plain ability a table row is built on, and what an ability's description says.
 * Both description calls meet in str_ability; the record form merely unpacks its fields into it.
 */
#include "src/battle/rules/ability/ability_mgr.h"

#include "src/battle/rules/ability/local_data.h"

namespace ns_ability {

ability_mgr& ability_mgr::instance() {
  static ability_mgr mgr;
  return mgr;
}

ability_enum::index ability_mgr::get_base_index(ability_enum::index in_index) const {
  // The enum value serves as the row's position in the table; a missing row must be caught before
  // base_index is read.
  auto row = local_data::instance().get_data_using_index(static_cast<int>(in_index));
  if (!row) return ability_enum::index::NONE;
  // With a row 7 whose base is NONE the answer is 7, and a row 9 with base 7 also gives 7. The
  // link is followed one step only.
  return row->base_index == ability_enum::index::NONE ? in_index : row->base_index;
}

std::string ability_mgr::str_ability(ability_enum::index in_ability_index, float in_ratio, float in_probability,
                                     float in_cooltime, float in_duration,
                                     ns_skill::skill_enum::target_type in_target_type,
                                     ns_unit::stat_enum::index in_src_stat_index, int in_skill_attack,
                                     ns_skill::skill_enum::index in_skill_index, const std::string& in_str_color,
                                     bool in_use_brief, bool in_is_remove_enable) const {
  (void)in_ability_index, (void)in_ratio, (void)in_probability, (void)in_cooltime, (void)in_duration;
  (void)in_target_type, (void)in_src_stat_index, (void)in_skill_attack, (void)in_skill_index, (void)in_str_color;
  (void)in_use_brief, (void)in_is_remove_enable;
  // No description templates yet: the ability table brings them.
  return {};
}

std::string ability_mgr::str_ability_using_data(const ability_stat_data* in_ability_data, int in_skill_attack,
                                                ns_skill::skill_enum::index in_skill_index,
                                                const std::string& in_str_color, bool in_use_brief,
                                                bool in_is_remove_enable) const {
  if (!in_ability_data) return {};
  const ability_stat_data& a = *in_ability_data;
  // The order must match str_ability's parameters: ratio, probability, cooltime and duration are
  // all floats, so a swap would compile unnoticed.
  return str_ability(a.index, a.ratio, a.probability, a.cooltime, a.duration, a.target_type, a.src_stat_index,
                     in_skill_attack, in_skill_index, in_str_color, in_use_brief, in_is_remove_enable);
}

}  // namespace ns_ability
