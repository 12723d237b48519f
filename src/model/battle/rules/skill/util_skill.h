// ns_unit::util_skill: runs one use of a skill: takes the targets (those the slot found, or a
// fresh search for a skill fired by an ability), checks that a skill that needs targets has some
// (a slot skill without them waits before its next try), fires projectile skills through the
// unit's attack and the others through the slot, and counts the use. Stateless, shared.
#pragma once

#include <memory>
#include <vector>

#include "src/model/battle/objects/skill/skill_effect_data.h"
#include "src/model/battle/objects/skill_enum.h"

namespace ns_ability {
class ability_container;
}  // namespace ns_ability

namespace ns_skill {
class skill_data;
}  // namespace ns_skill

namespace ns_unit {

class unit;

class util_skill {
 public:
  static constexpr const char* TAG = "ns_unit.util_skill";
  using unit_list = std::vector<unit*>;
  using effect_ptr = std::shared_ptr<ns_skill::skill_effect_data>;

  static util_skill& instance();

  // The use of the effect's skill by the unit, from slot in_slot (or fired by an ability).
  bool use_skill(unit* in_unit, const effect_ptr& in_effect, ns_skill::skill_enum::target_type in_target_type,
                 bool in_is_ability, int in_slot) const;
  bool use_skill_using_data(unit* in_unit, const ns_skill::skill_data* in_row, const effect_ptr& in_effect,
                            ns_skill::skill_enum::target_type in_target_type, bool in_is_ability, int in_slot) const;
  // False without row or unit, for a dead unit, or when a skill that needs targets has none and
  // the use is not forced (a slot skill then waits 1 s before its slot tries again).
  bool use_skill_using_target_with_data(unit* in_unit, const ns_skill::skill_data* in_row,
                                        const unit_list& in_target_list, bool in_need_notice,
                                        const effect_ptr& in_effect, ns_skill::skill_enum::target_type in_target_type,
                                        bool in_is_force, bool in_is_ability, int in_slot) const;
  // An ability's skill through a slot made for that one use; a slot's skill through its slot,
  // counted as used.
  bool use_skill_internal(unit* in_unit, ns_skill::skill_enum::index in_skill_index, const unit_list& in_target_list,
                          bool in_need_notice, const effect_ptr& in_effect,
                          ns_skill::skill_enum::target_type in_target_type, bool in_is_ability, int in_slot) const;
  // Targets are there, or the skill needs none (summon, revival, the multi skill).
  bool check_has_target(const ns_skill::skill_data* in_row, const unit_list& in_target_list) const;

  // Abilities change neither the skill nor its target kind.
  ns_skill::skill_enum::index find_skill_index(const ns_ability::ability_container* in_abilities,
                                               ns_skill::skill_enum::index in_default) const {
    (void)in_abilities;
    return in_default;
  }
  ns_skill::skill_enum::target_type get_target_type(const ns_ability::ability_container* in_abilities,
                                                    ns_skill::skill_enum::index in_skill_index,
                                                    ns_skill::skill_enum::target_type in_default,
                                                    bool in_is_ability) const {
    (void)in_abilities, (void)in_skill_index, (void)in_is_ability;
    return in_default;
  }

 private:
  util_skill() = default;
};

}  // namespace ns_unit
