/*
 * Judges whether a unit's skill numbers contradict the skill's table row, answering true for a
 * contradiction. Checks on the bare numbers come first; then the row's use type sends passive
 * skills to the ability rules and keeps active ones here.
 */
#include "src/model/battle/objects/skill/util_exception.h"

#include "src/model/battle/objects/skill/skill_mgr.h"
#include "src/model/battle/rules/ability/ability_mgr.h"

namespace ns_skill {

bool util_exception::check_exception(skill_enum::index in_index, float in_ratio, float in_probability,
                                     float in_cooltime, skill_enum::target_type in_target_type) const {
  if (in_index == skill_enum::index::NONE) return false;
  if (in_target_type == skill_enum::target_type::NONE) return true;
  // Negated comparisons also catch NaN, which a plain <= 0 would let through.
  if (!(in_probability > 0.0f) || !(in_ratio > 0.0f)) return true;
  const auto row = skill_mgr::instance().get_data(in_index);
  if (!row) return true;
  if (row->use_type() == skill_enum::use_type::PASSIVE) {
    const ns_ability::ability_stat_data ability(row->ability_index(), in_ratio, in_probability, -1.0f, -1.0f,
                                                in_target_type, ns_unit::stat_enum::index::NONE);
    return ns_ability::ability_mgr::instance().check_exception(&ability, in_index);
  }
  // A cooldown of 0.5 is reported, 1.0 passes.
  if (!(in_cooltime >= 1.0f)) return true;
  const auto& active = row->active_data();
  if (!active) return false;
  // A skill aimed at its own user must neither target the enemy team nor attack.
  if (in_target_type != skill_enum::target_type::MYSELF) return false;
  return active->target_team() == ns_team::team_enum::team_type::ENEMY_TEAM ||
         active->action_type() == skill_enum::action_type::ATTACK;
}

}  // namespace ns_skill
