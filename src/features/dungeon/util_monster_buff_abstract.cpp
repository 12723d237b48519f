/*
 * Turns a dungeon's level and its rules into the abilities that a monster's container receives.
 * The get_ratio methods compute the numbers, make_ability runs the five parts in a fixed order,
 * and the three element parts share make_ability_property, differing only in the attack result
 * they look for and the ratio they pass. Every addition ends in make_ability_internal, which hands
 * over to the stage's helper. Nothing here changes the rules, so the same level gives the same
 * numbers.
 */
#include "src/features/dungeon/util_monster_buff_abstract.h"

#include "src/model/battle/rules/converter_property_damage_sub_ability_mgr.h"
#include "src/model/battle/rules/property/property_mgr.h"
#include "src/model/battle/stage/util_monster_buff.h"
#include "src/framework/core/util_mgr.h"

namespace ns_dungeon {

using result = ns_property::property_enum::result;

util_monster_buff_abstract::property util_monster_buff_abstract::get_property(int in_lv) const {
  // A span below 1 is refused too, since the next line divides by it.
  if (in_lv < 1 || rules_.property_lv_span < 1) return property::NONE;
  // With a span of 5, levels 1 to 5 give 0, level 6 gives 1, and level 31 gives (30 / 5) % 6 = 0,
  // starting the cycle again. The cast relies on the six elements having the values 0 to 5.
  return static_cast<property>(((in_lv - 1) / rules_.property_lv_span) % 6);
}

float util_monster_buff_abstract::get_ratio_dodge(int in_lv) const {
  if (in_lv < 1) return 0.0f;
  // With 20 for level 1 and 25 per further level, level 3 gives 20 + 25 x 2 = 70. No cap is
  // applied here.
  return rules_.dodge_first + rules_.dodge_per_lv * static_cast<float>(in_lv - 1);
}

float util_monster_buff_abstract::ratio_of(const reduction& in_reduction, int in_lv) {
  // The difference in 64 bits: a level near the int range does not wrap.
  const long long over = static_cast<long long>(in_lv) - in_reduction.start_lv;
  // Returning 0 before the lower bound applies matters: otherwise a reduction that has not started
  // would be raised to 0.001 and pass the minimum checks below.
  if (in_lv < 1 || over < 1) return 0.0f;
  // With start 20, step 0.004 and cap 0.99, level 21 gives 0.004, level 70 gives 0.2, and level
  // 268 would give 0.992 and is held at 0.99.
  return util_mgr::instance().find_value(static_cast<float>(over) * in_reduction.step, PROPERTY_BUFF_RATIO_MIN,
                                         in_reduction.max);
}

bool util_monster_buff_abstract::make_ability(ns_ability::ability_container* io_ability_data, int in_lv,
                                              property in_property_defense) const {
  if (!io_ability_data || in_lv < 1) return false;
  // The parts' results are dropped on purpose of the contract: one that adds nothing returns
  // false, and the rest must still run.
  make_ability_dodge(io_ability_data, in_lv);
  make_ability_property_none(io_ability_data, in_lv);
  make_ability_property_strong(io_ability_data, in_lv, in_property_defense);
  make_ability_property_draw(io_ability_data, in_lv, in_property_defense);
  make_ability_property_weak(io_ability_data, in_lv, in_property_defense);
  return true;
}

bool util_monster_buff_abstract::make_ability_dodge(ns_ability::ability_container* io_ability_data, int in_lv) const {
  const float value = get_ratio_dodge(in_lv);
  if (!io_ability_data || in_lv < 1 || value < DODGE_RATIO_MIN) return false;
  return make_ability_internal(io_ability_data, ns_ability::ability_enum::index::DODGE_VALUE_ADD, value);
}

bool util_monster_buff_abstract::make_ability_property_none(ns_ability::ability_container* io_ability_data,
                                                            int in_lv) const {
  const float value = get_ratio_property_none(in_lv);
  if (!io_ability_data || in_lv < 1 || value < PROPERTY_BUFF_RATIO_MIN) return false;
  return make_ability_internal(io_ability_data, ns_ability::ability_enum::index::HURT_DAMAGE_SUB_PROPERTY_NONE, value);
}

// The monster beats the attackers whose own result against it is WEAK, and is beaten by those
// whose result is STRONG.
bool util_monster_buff_abstract::make_ability_property_strong(ns_ability::ability_container* io_ability_data, int in_lv,
                                                              property in_property_defense) const {
  return make_ability_property(io_ability_data, in_property_defense, result::WEAK, get_ratio_property_strong(in_lv));
}

bool util_monster_buff_abstract::make_ability_property_draw(ns_ability::ability_container* io_ability_data, int in_lv,
                                                            property in_property_defense) const {
  return make_ability_property(io_ability_data, in_property_defense, result::DRAW, get_ratio_property_draw(in_lv));
}

bool util_monster_buff_abstract::make_ability_property_weak(ns_ability::ability_container* io_ability_data, int in_lv,
                                                            property in_property_defense) const {
  return make_ability_property(io_ability_data, in_property_defense, result::STRONG, get_ratio_property_weak(in_lv));
}

bool util_monster_buff_abstract::make_ability_property(ns_ability::ability_container* io_ability_data,
                                                       property in_property_defense, result in_result, float in_value) {
  const ns_property::property_mgr& properties = ns_property::property_mgr::instance();
  if (!io_ability_data || !properties.get_data(in_property_defense)) return false;
  // Walks the enumerators by value, so WATER to DARKNESS must stay contiguous; attacks without an
  // element have their own part.
  for (int a = static_cast<int>(property::WATER); a <= static_cast<int>(property::DARKNESS); ++a) {
    const auto attack = static_cast<property>(a);
    // The attacker comes first, so the result is the attacker's. Swapping the arguments would
    // exchange the strong and weak reductions.
    if (properties.get_result(attack, in_property_defense) != in_result) continue;
    const auto ability = converter_property_damage_sub_ability_mgr::instance().get_ability_index(attack);
    // Tested only once an element matches, so a low value with no matching element still ends in
    // true. Abilities already added for earlier elements stay in the container.
    if (ability == ns_ability::ability_enum::index::NONE || in_value < PROPERTY_BUFF_RATIO_MIN) return false;
    make_ability_internal(io_ability_data, ability, in_value);
  }
  return true;
}

bool util_monster_buff_abstract::make_ability_internal(ns_ability::ability_container* io_ability_data,
                                                       ns_ability::ability_enum::index in_ability_index,
                                                       float in_value) {
  return ns_stage::util_monster_buff::make_ability_internal(io_ability_data, in_ability_index, in_value);
}

}  // namespace ns_dungeon
