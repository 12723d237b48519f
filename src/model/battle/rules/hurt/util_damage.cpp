/*
 * Turns an attack amount into the damage one unit takes. Direct blows leave early with only the
 * lower bound applied; the others gather an attack ratio and a damage ratio, which are added
 * together and applied as one factor after the critical. The PvP division follows, and the lower
 * bound comes last so that nothing before it can push the result under the minimum. The caller's
 * attack is copied, never changed.
 */
#include "src/model/battle/rules/hurt/util_damage.h"

#include <algorithm>

#include "src/services/app/scene/scene_mgr.h"
#include "src/model/battle/rules/ability/ability_container.h"
#include "src/model/battle/rules/converter_property_damage_sub_ability_mgr.h"
#include "src/model/battle/rules/property/property_mgr.h"
#include "src/model/battle/rules/stat/stat_item_buff_abstract.h"
#include "src/model/battle/unit/unit.h"
#include "src/framework/core/util_infinity_number.h"
#include "src/framework/core/util_mgr.h"

namespace ns_unit {

namespace {

// Blows counted here cannot be critical. SKILL_DIRECT is left out because calc_damage has already
// returned for it.
bool is_skill_attack_no_direct(unit_enum::attack_type in_type) {
  return in_type == unit_enum::attack_type::SKILL || in_type == unit_enum::attack_type::SKILL_DPS ||
         in_type == unit_enum::attack_type::SKILL_UNABLE_DODGE;
}

// Without a scene manager the blow counts as not PvP and is not divided.
bool is_pvp() {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  return scenes && scenes->is_current_scene_pvp();
}

}  // namespace

util_damage::number util_damage::calc_damage_exception(const number& in_damage) const {
  // Only a smaller amount is replaced, so zero and negative damage become HP_MIN and an equal
  // amount passes unchanged.
  if (lib_infinity_number::util_infinity_number::instance().compare(&in_damage, &unit_enum::HP_MIN()) ==
      lib_infinity_number::infinity_number_enum::SMALL) {
    return unit_enum::HP_MIN();
  }
  return in_damage;
}

float util_damage::calc_attack_ratio(float in_attack_add_ratio, bool in_is_skill_attack, element in_from_property,
                                     element in_to_property) const {
  (void)in_is_skill_attack;
  const float element_ratio = ns_property::property_mgr::instance().calc_buff_ratio(in_from_property, in_to_property);
  // Drawn anew on each call, so equal blows differ: a bonus of 0.2 with an element ratio of 0.25
  // gives between 0.44 and 0.46.
  const float spread = util_mgr::instance().random_value(-RAND_RATIO, RAND_RATIO);
  return in_attack_add_ratio + element_ratio + spread;
}

float util_damage::calc_damage_buff_ratio(bool in_is_skill_attack, const ns_ability::ability_container* in_ability_data,
                                          const unit_data* in_unit_data, element in_from_property,
                                          const unit* in_hurt_unit, float in_damage_add_ratio) const {
  (void)in_is_skill_attack, (void)in_unit_data, (void)in_hurt_unit;
  float ratio = in_damage_add_ratio;
  const ns_ability::ability_enum::index guard =
      converter_property_damage_sub_ability_mgr::instance().get_ability_index(in_from_property);
  // The result may fall below zero, which weakens the blow: a bonus of 0.1 against a guard of 0.3
  // gives -0.2.
  if (guard != ns_ability::ability_enum::index::NONE && in_ability_data) ratio -= in_ability_data->get_ratio(guard, true);
  return ratio;
}

std::shared_ptr<util_damage::number> util_damage::calc_damage(
    unit* in_hurt_unit, const number* in_attack, unit_enum::attack_type in_attack_type, float in_attack_add_ratio,
    float in_damage_add_ratio, float in_critical_ratio, unit_enum::unit_type in_from_unit_type, int in_from_unit_index,
    int in_from_unit_sub_type, unit_enum::range_type in_from_range_type, int in_from_monster_type,
    element in_from_property, const std::string& in_from_name) const {
  (void)in_from_unit_type, (void)in_from_unit_index, (void)in_from_unit_sub_type, (void)in_from_range_type;
  (void)in_from_monster_type, (void)in_from_name;
  if (!in_hurt_unit || !in_attack) return nullptr;
  // Comes before the record, stat and ability checks, so a direct blow lands on a target lacking
  // them, and it also skips the PvP division.
  if (is_direct_attack(in_attack_type)) return std::make_shared<number>(calc_damage_exception(*in_attack));
  const unit_data* data = in_hurt_unit->data();
  const ns_ability::ability_container* abilities = in_hurt_unit->ability_data();
  if (!data || !in_hurt_unit->stat() || !abilities) return nullptr;

  const bool is_skill = is_skill_attack_no_direct(in_attack_type);
  const float critical = in_critical_ratio > 0.0f && !is_skill ? in_critical_ratio : 0.0f;
  const float attack_ratio =
      calc_attack_ratio(in_attack_add_ratio, is_skill, in_from_property, in_hurt_unit->property_defense());
  const float damage_ratio =
      calc_damage_buff_ratio(is_skill, abilities, data, in_from_property, in_hurt_unit, in_damage_add_ratio);

  auto damage = std::make_shared<number>(*in_attack);
  if (!stat_item_buff_abstract::is_zero_amount(critical)) damage->multiply(1.0f + critical, true);
  // The ratios add up instead of compounding: 0.2 and 0.3 give a factor of 1.5, not 1.56. An
  // attack of 1000 with a critical of 0.5 becomes 1500, then 2250.
  const float ratio = attack_ratio + damage_ratio;
  if (!stat_item_buff_abstract::is_zero_amount(ratio)) {
    // The lower clamp keeps the factor at 0.01 or more, so a sum of -1.5 leaves 1000 at about 10
    // instead of turning it negative.
    damage->multiply(1.0f + std::clamp(ratio, MIN_BUFF_RATIO, MAX_BUFF_RATIO), true);
  }
  if (is_pvp()) damage->divide(decimal(PVP_DAMAGE_DIVISOR), true);
  *damage = calc_damage_exception(*damage);
  return damage;
}

}  // namespace ns_unit
