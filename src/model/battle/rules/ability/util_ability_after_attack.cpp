/*
 * Lets an attacker's ability act on the unit it has just hit. The general step use_ability only
 * reports whether the attacker has an ability container and ignores the details of the blow. The
 * buff and skill helpers do act: each looks up the ability's numbers in the given container and
 * passes them to util_ability_use, which applies the effect.
 */
#include "src/model/battle/rules/ability/util_ability_after_attack.h"

#include "src/model/battle/rules/ability/ability_container.h"
#include "src/model/battle/rules/ability/util_ability_use.h"
#include "src/model/battle/unit/unit.h"
#include "src/model/battle/unit/unit_mgr.h"

namespace ns_unit {

util_ability_after_attack& util_ability_after_attack::instance() {
  static util_ability_after_attack util;
  return util;
}

bool util_ability_after_attack::use_ability(unit* in_from, unit* in_to,
                                            const lib_infinity_number::infinity_number* in_damage,
                                            bool in_is_skill_attack, ns_skill::skill_enum::index in_skill_index,
                                            bool in_is_main_target, const lib_infinity_number::infinity_number* in_attack,
                                            float in_attack_add_ratio, float in_damage_add_ratio,
                                            float in_knock_back_distance, const ns_rect::rect_center* in_hit_rect,
                                            ns_bullet::bullet_enum::index in_bullet_index) const {
  (void)in_to, (void)in_damage, (void)in_is_skill_attack, (void)in_skill_index, (void)in_is_main_target;
  (void)in_attack, (void)in_attack_add_ratio, (void)in_damage_add_ratio, (void)in_knock_back_distance;
  (void)in_hit_rect, (void)in_bullet_index;
  return in_from && in_from->ability_data();
}

// True only when numbers were found and util_ability_use reports success, so false can mean a
// refused buff as well as a missing one.
bool util_ability_after_attack::use_buff(ns_ability::ability_enum::index in_index,
                                         const ns_ability::ability_container* in_ability_data, unit* in_from,
                                         unit* in_to, bool in_is_except_boss) const {
  if (in_index == ns_ability::ability_enum::index::NONE || !in_ability_data || !in_from || !in_to) return false;
  // The boss test comes before the lookup, so an excepted boss ends the call without touching the
  // container.
  if (in_is_except_boss && unit_mgr::instance().is_boss(in_to)) return false;
  // The local keeps hold of the lookup's result during the call below, which receives just a raw
  // pointer.
  const auto data = in_ability_data->get_ability_stat_data(in_index);
  return data && util_ability_use::instance().use_buff(in_from, in_to, data.get());
}

// Unlike use_buff, this has no boss exception and no NONE test of its own; for NONE the
// container's lookup decides.
bool util_ability_after_attack::use_skill(ns_ability::ability_enum::index in_index,
                                          const ns_ability::ability_container* in_ability_data, unit* in_from,
                                          unit* in_to) const {
  if (!in_ability_data || !in_from || !in_to) return false;
  const auto data = in_ability_data->get_ability_stat_data(in_index);
  return data && util_ability_use::instance().use_skill_using_target(in_from, data.get(), in_to, false, false);
}

}  // namespace ns_unit
