// ns_unit::util_ability_use_skill: fires the skill linked to an ability, as the unit's own use or
// on given targets, through the skill rules with the ability flag and no slot; a use-once ability
// leaves the unit's container once its skill went off. Owned by util_ability_use.
#pragma once

#include <memory>
#include <vector>

namespace ns_ability {
class ability_stat_data;
}  // namespace ns_ability

namespace ns_skill {
class skill_data;
class skill_effect_data;
}  // namespace ns_skill

namespace ns_unit {

class unit;

class util_ability_use_skill {
 public:
  static constexpr const char* TAG = "ns_unit.util_ability_use_skill";
  using unit_list = std::vector<unit*>;

  // False for a missing record or unit, an ability that may not fire (unless forced), no linked
  // skill or its row, or a use the skill rules refuse.
  bool use_skill(unit* in_unit, const ns_ability::ability_stat_data* in_ability_stat_data, bool in_is_once,
                 bool in_is_force) const;
  // On one target; false without it.
  bool use_skill_using_target(unit* in_unit, const ns_ability::ability_stat_data* in_ability_stat_data, unit* in_target,
                              bool in_is_once, bool in_is_force) const;
  // On the listed targets (target type ONE); false for none.
  bool use_skill_using_target(unit* in_unit, const ns_ability::ability_stat_data* in_ability_stat_data,
                              const unit_list& in_target_list, bool in_is_once, bool in_is_force) const;

 private:
  // The ability's skill effect and the skill's row; false for a missing record or unit, an
  // ability that may not fire (unless forced), no linked skill or no row.
  bool prepare(unit* in_unit, const ns_ability::ability_stat_data* in_ability_stat_data, bool in_is_force,
               std::shared_ptr<ns_skill::skill_effect_data>& out_effect,
               std::shared_ptr<ns_skill::skill_data>& out_row) const;
  // After a use: a use-once ability is removed (forced, the unit as maker); false without container.
  bool after_use(unit* in_unit, const ns_ability::ability_stat_data* in_ability_stat_data, bool in_is_once) const;
};

}  // namespace ns_unit
