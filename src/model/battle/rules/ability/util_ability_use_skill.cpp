/*
 * Fires the skill linked to an ability in three steps: prepare resolves the effect and the skill
 * row, the skill rules carry out the use, and after_use removes a use-once ability. The three
 * public entry points differ in who picks the targets. A failure at any step ends the use with
 * false, so an ability whose skill was refused stays in the container.
 */
#include "src/model/battle/rules/ability/util_ability_use_skill.h"

#include "src/model/battle/objects/skill/skill_data.h"
#include "src/model/battle/objects/skill/skill_mgr.h"
#include "src/model/battle/objects/skill_obj/skill_obj_mgr.h"
#include "src/model/battle/rules/ability/ability_container.h"
#include "src/model/battle/rules/ability/ability_stat_data.h"
#include "src/model/battle/rules/skill/util_skill.h"
#include "src/model/battle/unit/unit.h"

namespace ns_unit {

bool util_ability_use_skill::use_skill(unit* in_unit, const ns_ability::ability_stat_data* in_ability_stat_data,
                                       bool in_is_once, bool in_is_force) const {
  std::shared_ptr<ns_skill::skill_effect_data> effect;
  std::shared_ptr<ns_skill::skill_data> row;
  // The local shared pointers keep the effect and the row alive during the call below, which gets
  // the row as a raw pointer.
  if (!prepare(in_unit, in_ability_stat_data, in_is_force, effect, row)) return false;
  // The targets follow from the ability's own target type. Forcing has already done its work in
  // prepare and is not passed on here, unlike in the version with given targets.
  if (!util_skill::instance().use_skill_using_data(in_unit, row.get(), effect, in_ability_stat_data->target_type(),
                                                   true, -1)) {
    return false;
  }
  return after_use(in_unit, in_ability_stat_data, in_is_once);
}

bool util_ability_use_skill::use_skill_using_target(unit* in_unit,
                                                    const ns_ability::ability_stat_data* in_ability_stat_data,
                                                    unit* in_target, bool in_is_once, bool in_is_force) const {
  if (!in_target) return false;
  // The braces build a one-element list, which selects the list overload.
  return use_skill_using_target(in_unit, in_ability_stat_data, unit_list{in_target}, in_is_once, in_is_force);
}

bool util_ability_use_skill::use_skill_using_target(unit* in_unit,
                                                    const ns_ability::ability_stat_data* in_ability_stat_data,
                                                    const unit_list& in_target_list, bool in_is_once,
                                                    bool in_is_force) const {
  if (in_target_list.empty()) return false;
  std::shared_ptr<ns_skill::skill_effect_data> effect;
  std::shared_ptr<ns_skill::skill_data> row;
  if (!prepare(in_unit, in_ability_stat_data, in_is_force, effect, row)) return false;
  // in_is_force is handed to the skill rules as well, so it reaches beyond the ability's own test
  // in prepare.
  if (!util_skill::instance().use_skill_using_target_with_data(in_unit, row.get(), in_target_list, false, effect,
                                                               ns_skill::skill_enum::target_type::ONE, in_is_force,
                                                               true, -1)) {
    return false;
  }
  return after_use(in_unit, in_ability_stat_data, in_is_once);
}

// On false the out values may be half filled: a missing row leaves out_effect set, so callers must
// go by the result.
bool util_ability_use_skill::prepare(unit* in_unit, const ns_ability::ability_stat_data* in_ability_stat_data,
                                     bool in_is_force, std::shared_ptr<ns_skill::skill_effect_data>& out_effect,
                                     std::shared_ptr<ns_skill::skill_data>& out_row) const {
  if (!in_ability_stat_data || !in_unit) return false;
  // Forcing skips this test alone; a missing unit, effect or row still refuses the use.
  if (!in_is_force && !in_ability_stat_data->is_enable_use(0.0f, false)) return false;
  out_effect =
      ns_skill_obj::skill_obj_mgr::instance().make_skill_effect_data_using_ability_skill(in_unit, in_ability_stat_data);
  if (!out_effect) return false;
  out_row = ns_skill::skill_mgr::instance().get_data(out_effect->skill_index());
  return out_row != nullptr;
}

bool util_ability_use_skill::after_use(unit* in_unit, const ns_ability::ability_stat_data* in_ability_stat_data,
                                       bool in_is_once) const {
  if (!in_is_once) return true;
  ns_ability::ability_container* abilities = in_unit->ability_data();
  // The skill has already gone off at this point, so false here does not mean that nothing
  // happened.
  if (!abilities) return false;
  abilities->remove_item(in_ability_stat_data->index(), in_unit, true);
  return true;
}

}  // namespace ns_unit
