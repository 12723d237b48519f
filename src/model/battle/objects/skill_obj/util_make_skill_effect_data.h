// ns_skill_obj::util_make_skill_effect_data: builds the effect of one skill use: from a unit's
// slot skill, from explicit numbers, or from an ability that lays a buff or uses a skill; and the
// damage add ratio an attack skill's hit carries. Stateless; owned by the skill object manager.
#pragma once

#include <memory>

#include "src/model/battle/objects/buff/buff_enum.h"
#include "src/model/battle/objects/skill/skill_effect_data.h"
#include "src/model/battle/objects/skill_enum.h"
#include "src/model/battle/rules/property_enum.h"
#include "src/model/battle/unit/unit_enum.h"
#include "src/services/game/team_enum.h"
#include "src/framework/core/infinity_number.h"

namespace ns_ability {
class ability_container;
class ability_stat_data;
}  // namespace ns_ability

namespace ns_skill {
class skill_data;
}  // namespace ns_skill

namespace ns_unit {
class unit;
class unit_skill_data;
class unit_stat;
}  // namespace ns_unit

namespace ns_skill_obj {

class skill_obj_data;

class util_make_skill_effect_data {
 public:
  static constexpr const char* TAG = "ns_skill_obj.util_make_skill_effect_data";
  // A unit with abilities gives a skill at most this ratio, and an attack skill's hit at most
  // this damage add ratio.
  static constexpr float MAX_RATIO_WITH_ABILITY = 50.0f;
  static constexpr float MAX_DAMAGE_ADD_RATIO_WITH_ABILITY = 20.0f;
  using effect_ptr = std::shared_ptr<ns_skill::skill_effect_data>;
  using number = lib_infinity_number::infinity_number;
  using team_type = ns_team::team_enum::team_type;

  // The effect the request carries, or null.
  effect_ptr make_skill_effect_data(const skill_obj_data* in_skill_obj_data) const;
  // A unit's slot skill: the slot's numbers, the side's hero attack and the unit's critical
  // multiplier. Null without unit, slot, row (or one of no skill), record or stats.
  effect_ptr make_skill_effect_data(ns_unit::unit* in_unit, const ns_unit::unit_skill_data* in_unit_skill_data,
                                    const ns_skill::skill_data* in_skill_data, bool in_is_enable_knock_back) const;
  // Null for no row or a row of no skill; a ratio of at most 50 with abilities; the row's buff
  // with its damage-over-time record.
  effect_ptr make_skill_effect_data(const ns_skill::skill_data* in_skill_data,
                                    const ns_ability::ability_container* in_ability_data, float in_ratio,
                                    float in_duration, float in_probability, ns_property::property_enum::index in_property,
                                    const std::shared_ptr<number>& in_attack, float in_critical_ratio,
                                    float in_range_circle, bool in_is_enable_knock_back, team_type in_team,
                                    ns_unit::unit* in_unit) const;

  // An ability that lays a buff: null without unit, ability or stats, for an ability without a
  // buff, or for a ratio or probability of 0 or less.
  effect_ptr make_skill_effect_data_using_ability_buff(ns_unit::unit* in_unit,
                                                       const ns_ability::ability_stat_data* in_ability_stat_data) const;
  effect_ptr make_skill_effect_data_using_ability_buff(const ns_ability::ability_stat_data* in_ability_stat_data,
                                                       const ns_unit::unit_stat* in_stat,
                                                       const ns_ability::ability_container* in_ability_data,
                                                       ns_unit::unit_enum::unit_type in_unit_type, int in_unit_index,
                                                       ns_unit::unit* in_unit) const;
  // An ability that uses a skill: null without ability, unit (first form) or stats, for an
  // ability without a skill or a skill without row.
  effect_ptr make_skill_effect_data_using_ability_skill(ns_unit::unit* in_unit,
                                                        const ns_ability::ability_stat_data* in_ability_stat_data) const;
  effect_ptr make_skill_effect_data_using_ability_skill(ns_unit::unit_enum::unit_type in_unit_type, int in_unit_index,
                                                        const ns_ability::ability_stat_data* in_ability_stat_data,
                                                        const ns_unit::unit_stat* in_stat,
                                                        ns_unit::unit* in_unit) const;

  // The default, at most 50 when the container exists.
  float get_ratio(ns_skill::skill_enum::index in_skill_index, const ns_ability::ability_container* in_ability_data,
                  float in_default, ns_skill::skill_enum::action_type in_action_type,
                  ns_buff::buff_enum::index in_buff_index, team_type in_team) const;
  float get_duration(ns_skill::skill_enum::index, const ns_ability::ability_container*, float in_default,
                     team_type) const {
    return in_default;
  }
  float get_prob(ns_skill::skill_enum::index, const ns_ability::ability_container*, float in_default) const {
    return in_default;
  }
  ns_buff::buff_enum::index get_buff_index(ns_skill::skill_enum::index, const ns_ability::ability_container*,
                                           ns_buff::buff_enum::index in_default) const {
    return in_default;
  }
  // The ability's own ratio or probability; 0 without ability.
  float get_ratio_using_ability_buff(const ns_ability::ability_container* in_ability_data,
                                     const ns_ability::ability_stat_data* in_ability_stat_data) const;
  float get_prob_using_ability_buff(const ns_ability::ability_container* in_ability_data,
                                    const ns_ability::ability_stat_data* in_ability_stat_data) const;
  // 0 unless the skill attacks; else ratio - 1, at most 20 for a user with abilities.
  float get_damage_add_ratio(const ns_unit::unit* in_from, const ns_unit::unit* in_target,
                             ns_skill::skill_enum::index in_skill_index, float in_ratio) const;
};

}  // namespace ns_skill_obj
