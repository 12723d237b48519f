/*
 * Turns a skill or an ability into the skill_effect_data that a hit carries. The overloads taking
 * a unit unpack it and forward to a longer overload, which does the building. There the buff index
 * is settled first, then the ratio, then the buff's damage-over-time record from both, and last
 * the shared result. Null means there is no effect to apply, and it passes unchanged through the
 * forwarding overloads. No call leaves state behind in this class.
 */
#include "src/model/battle/objects/skill_obj/util_make_skill_effect_data.h"

#include <algorithm>

#include "src/model/battle/objects/converter_ability_buff_mgr.h"
#include "src/model/battle/objects/converter_ability_skill_mgr.h"
#include "src/model/battle/objects/skill/skill_data.h"
#include "src/model/battle/objects/skill/skill_mgr.h"
#include "src/model/battle/objects/skill_obj/skill_obj_data.h"
#include "src/model/battle/rules/ability/ability_stat_data.h"
#include "src/model/battle/rules/buff/util_buff.h"
#include "src/model/battle/rules/stat/unit_stat.h"
#include "src/model/battle/unit/unit.h"
#include "src/model/battle/unit/unit_mgr.h"
#include "src/model/battle/unit/unit_skill_data.h"

namespace ns_skill_obj {

using effect_ptr = util_make_skill_effect_data::effect_ptr;

effect_ptr util_make_skill_effect_data::make_skill_effect_data(const skill_obj_data* in_skill_obj_data) const {
  return in_skill_obj_data ? in_skill_obj_data->skill_effect_data() : nullptr;
}

// Everything the unit is asked for below relies on these checks. The ability container is passed
// on unchecked, since null is a valid value there and simply means that no ratio limit applies.
effect_ptr util_make_skill_effect_data::make_skill_effect_data(ns_unit::unit* in_unit,
                                                               const ns_unit::unit_skill_data* in_unit_skill_data,
                                                               const ns_skill::skill_data* in_skill_data,
                                                               bool in_is_enable_knock_back) const {
  if (!in_unit || !in_unit_skill_data || !in_skill_data || in_skill_data->index() == ns_skill::skill_enum::index::NONE ||
      !in_unit->data() || !in_unit->stat()) {
    return nullptr;
  }
  return make_skill_effect_data(in_skill_data, in_unit->ability_data(), in_unit_skill_data->ratio(),
                                in_unit_skill_data->duration(), in_unit_skill_data->probability(),
                                in_unit_skill_data->property(), ns_unit::unit_mgr::instance().get_hero_attack(in_unit),
                                in_unit->stat()->critical_ratio(), in_unit_skill_data->range_circle(),
                                in_is_enable_knock_back, in_unit->team(), in_unit);
}

// Works from plain numbers, so in_unit serves only the damage-over-time record and is handed on
// without a null check.
effect_ptr util_make_skill_effect_data::make_skill_effect_data(
    const ns_skill::skill_data* in_skill_data, const ns_ability::ability_container* in_ability_data, float in_ratio,
    float in_duration, float in_probability, ns_property::property_enum::index in_property,
    const std::shared_ptr<number>& in_attack, float in_critical_ratio, float in_range_circle,
    bool in_is_enable_knock_back, team_type in_team, ns_unit::unit* in_unit) const {
  if (!in_skill_data || in_skill_data->index() == ns_skill::skill_enum::index::NONE) return nullptr;
  const ns_buff::buff_enum::index buff_index = in_skill_data->buff_index();
  // Settled once and used for both the record and the effect, so the two cannot differ. With
  // abilities a ratio of 80 becomes 50 in both; without them it stays 80. Duration and probability
  // pass unchanged.
  const float ratio = get_ratio(in_skill_data->index(), in_ability_data, in_ratio, in_skill_data->action_type(),
                                buff_index, in_team);
  auto dps = ns_unit::util_buff::instance().make_dps_data(in_unit, buff_index, ratio);
  return std::make_shared<ns_skill::skill_effect_data>(in_skill_data->index(), in_duration, ratio, in_probability,
                                                       buff_index, std::move(dps), nullptr, in_is_enable_knock_back,
                                                       in_attack, in_critical_ratio, true, in_range_circle, in_property);
}

// Checks only the unit, because it is dereferenced here; a null ability or null stats are turned
// away by the overload it calls.
effect_ptr util_make_skill_effect_data::make_skill_effect_data_using_ability_buff(
    ns_unit::unit* in_unit, const ns_ability::ability_stat_data* in_ability_stat_data) const {
  if (!in_unit) return nullptr;
  return make_skill_effect_data_using_ability_buff(in_ability_stat_data, in_unit->stat(), in_unit->ability_data(),
                                                   in_unit->unit_type(), in_unit->index(), in_unit);
}

effect_ptr util_make_skill_effect_data::make_skill_effect_data_using_ability_buff(
    const ns_ability::ability_stat_data* in_ability_stat_data, const ns_unit::unit_stat* in_stat,
    const ns_ability::ability_container* in_ability_data, ns_unit::unit_enum::unit_type in_unit_type,
    int in_unit_index, ns_unit::unit* in_unit) const {
  if (!in_ability_stat_data || !in_stat) return nullptr;
  // The ability names no buff itself, so the converter maps its index to one. NONE ends the call,
  // as there would be nothing to lay.
  const ns_buff::buff_enum::index buff_index =
      converter_ability_buff_mgr::instance().get_buff_index(in_ability_stat_data->index());
  if (buff_index == ns_buff::buff_enum::index::NONE) return nullptr;
  const float ratio = get_ratio_using_ability_buff(in_ability_data, in_ability_stat_data);
  const float probability = get_prob_using_ability_buff(in_ability_data, in_ability_stat_data);
  // Tested before the record is made. A ratio of 0.5 with a probability of 0 gives null, so
  // callers never get a buff effect that cannot happen.
  if (ratio <= 0.0f || probability <= 0.0f) return nullptr;
  auto dps = ns_unit::util_buff::instance().make_dps_data(in_unit, in_unit_type, in_unit_index, in_stat, buff_index,
                                                          ratio);
  // Skill index and property are both NONE because no skill is behind this effect, and knock back
  // is off. The critical ratio comes from the given stats, so this works on the numbers passed in,
  // not on the unit's own.
  return std::make_shared<ns_skill::skill_effect_data>(
      ns_skill::skill_enum::index::NONE, in_ability_stat_data->duration(), ratio, probability, buff_index,
      std::move(dps), nullptr, false, ns_unit::unit_mgr::instance().get_hero_attack(in_unit),
      in_stat->critical_ratio(), true, -1.0f, ns_property::property_enum::index::NONE);
}

// Same split as the buff pair, but without the ability container: this path applies no
// ability-based limit.
effect_ptr util_make_skill_effect_data::make_skill_effect_data_using_ability_skill(
    ns_unit::unit* in_unit, const ns_ability::ability_stat_data* in_ability_stat_data) const {
  if (!in_ability_stat_data || !in_unit) return nullptr;
  return make_skill_effect_data_using_ability_skill(in_unit->unit_type(), in_unit->index(), in_ability_stat_data,
                                                    in_unit->stat(), in_unit);
}

effect_ptr util_make_skill_effect_data::make_skill_effect_data_using_ability_skill(
    ns_unit::unit_enum::unit_type in_unit_type, int in_unit_index,
    const ns_ability::ability_stat_data* in_ability_stat_data, const ns_unit::unit_stat* in_stat,
    ns_unit::unit* in_unit) const {
  if (!in_ability_stat_data || !in_stat) return nullptr;
  const ns_skill::skill_enum::index skill_index =
      converter_ability_skill_mgr::instance().get_skill_index(in_ability_stat_data->index());
  if (skill_index == ns_skill::skill_enum::index::NONE) return nullptr;
  // The row is needed for its buff index. Unlike the ability-buff path, a skill whose buff is NONE
  // still yields an effect here.
  const auto row = ns_skill::skill_mgr::instance().get_data(skill_index);
  if (!row) return nullptr;
  const ns_buff::buff_enum::index buff_index = row->buff_index();
  auto dps = ns_unit::util_buff::instance().make_dps_data(in_unit, in_unit_type, in_unit_index, in_stat, buff_index,
                                                          in_ability_stat_data->ratio());
  // Ratio, duration and probability are the ability's own, not the skill row's. They are neither
  // limited nor tested, so a ratio of 80 stays 80 and a probability of 0 still produces an effect.
  return std::make_shared<ns_skill::skill_effect_data>(
      skill_index, in_ability_stat_data->duration(), in_ability_stat_data->ratio(), in_ability_stat_data->probability(),
      buff_index, std::move(dps), nullptr, false, ns_unit::unit_mgr::instance().get_hero_attack(in_unit),
      in_stat->critical_ratio(), true, -1.0f, ns_property::property_enum::index::NONE);
}

// The result depends only on the default and on whether a container exists; its contents are not
// read. It is an upper limit alone, so small or negative ratios pass unchanged.
float util_make_skill_effect_data::get_ratio(ns_skill::skill_enum::index, const ns_ability::ability_container* in_ability_data,
                                             float in_default, ns_skill::skill_enum::action_type,
                                             ns_buff::buff_enum::index, team_type) const {
  return in_ability_data ? std::min(in_default, MAX_RATIO_WITH_ABILITY) : in_default;
}

// The 0 for a missing ability falls under the caller's "0 or less" test, so it would end in a null
// effect.
float util_make_skill_effect_data::get_ratio_using_ability_buff(
    const ns_ability::ability_container*, const ns_ability::ability_stat_data* in_ability_stat_data) const {
  return in_ability_stat_data ? in_ability_stat_data->ratio() : 0.0f;
}

float util_make_skill_effect_data::get_prob_using_ability_buff(
    const ns_ability::ability_container*, const ns_ability::ability_stat_data* in_ability_stat_data) const {
  return in_ability_stat_data ? in_ability_stat_data->probability() : 0.0f;
}

float util_make_skill_effect_data::get_damage_add_ratio(const ns_unit::unit* in_from, const ns_unit::unit* in_target,
                                                        ns_skill::skill_enum::index in_skill_index,
                                                        float in_ratio) const {
  const auto row = ns_skill::skill_mgr::instance().get_data(in_skill_index);
  // A skill without a row, without active data or of another action type adds nothing, whatever
  // its ratio.
  if (!row || !row->active_data() || row->action_type() != ns_skill::skill_enum::action_type::ATTACK) return 0.0f;
  // The ratio counts the base hit as 1, so 2.5 adds 1.5 and 1 adds nothing. A ratio of 0.5 gives
  // -0.5, since there is no lower limit.
  const float v = in_ratio - 1.0f;
  // The limit needs both units and the attacker's abilities: a ratio of 30 then gives 20, and
  // otherwise 29. The target is tested only for being there.
  if (!in_from || !in_target || !in_from->ability_data()) return v;
  return std::min(v, MAX_DAMAGE_ADD_RATIO_WITH_ABILITY);
}

}  // namespace ns_skill_obj
