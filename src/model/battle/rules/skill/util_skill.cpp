/*
 * Carries a skill use through four steps, each of which can stop it by answering false. use_skill
 * looks up the table row, use_skill_using_data settles the targets,
 * use_skill_using_target_with_data checks them and splits off projectile skills, and
 * use_skill_internal runs the slot object. A caller that already has a row or targets can enter at
 * the later step. The ability flag decides at each step whether the unit's slot in_slot or a
 * temporary object is used.
 */
#include "src/model/battle/rules/skill/util_skill.h"

#include <optional>

#include "src/model/battle/objects/skill/skill_data.h"
#include "src/model/battle/objects/skill/skill_mgr.h"
#include "src/model/battle/rules/attack/unit_attack_abstract.h"
#include "src/model/battle/rules/skill/unit_skill_abstract.h"
#include "src/model/battle/rules/skill/unit_skill_active.h"
#include "src/model/battle/rules/skill/util_skill_make.h"
#include "src/model/battle/rules/skill/util_skill_target.h"
#include "src/model/battle/unit/unit.h"

namespace ns_unit {

namespace {

// A slot skill that found no targets tries again after this wait.
constexpr float NO_TARGET_WAIT = 1.0f;

}  // namespace

util_skill& util_skill::instance() {
  static util_skill util;
  return util;
}

bool util_skill::use_skill(unit* in_unit, const effect_ptr& in_effect, ns_skill::skill_enum::target_type in_target_type,
                           bool in_is_ability, int in_slot) const {
  if (!in_effect || !in_unit || !in_unit->ability_data()) return false;
  const std::shared_ptr<ns_skill::skill_data> row = ns_skill::skill_mgr::instance().get_data(in_effect->skill_index());
  if (!row) return false;
  return use_skill_using_data(in_unit, row.get(), in_effect, in_target_type, in_is_ability, in_slot);
}

bool util_skill::use_skill_using_data(unit* in_unit, const ns_skill::skill_data* in_row, const effect_ptr& in_effect,
                                      ns_skill::skill_enum::target_type in_target_type, bool in_is_ability,
                                      int in_slot) const {
  if (!in_unit || !in_row || !in_effect) return false;
  unit_list targets;
  ns_skill::skill_enum::target_type target_type = in_target_type;
  if (in_is_ability) {
    // An ability has no slot that searched beforehand, so the search is made now, from the row's
    // action and target side and the effect's radius.
    const std::optional<unit_list> found = util_skill_target::instance().find_target(
        in_unit->team_for_find_target(), in_unit, in_row->index(), in_row->action_type(), in_target_type,
        in_row->target_team(), true, in_effect->range_circle());
    // No result and an empty result end alike: targets stays empty and the next step judges it.
    if (found) targets = *found;
  } else if (const auto* active = dynamic_cast<const unit_skill_active*>(in_unit->get_unit_skill(in_slot))) {
    targets = active->target_list();
    // The slot's own target kind replaces the one passed in, so that kind and list come from the
    // same search.
    target_type = active->target_type();
  } else {
    // A missing slot or one of another kind brings no targets; the use then goes on only if
    // check_has_target says that the skill needs none.
    target_type = ns_skill::skill_enum::target_type::NONE;
  }
  return use_skill_using_target_with_data(in_unit, in_row, targets, true, in_effect, target_type, false, in_is_ability,
                                          in_slot);
}

bool util_skill::use_skill_using_target_with_data(unit* in_unit, const ns_skill::skill_data* in_row,
                                                  const unit_list& in_target_list, bool in_need_notice,
                                                  const effect_ptr& in_effect,
                                                  ns_skill::skill_enum::target_type in_target_type, bool in_is_force,
                                                  bool in_is_ability, int in_slot) const {
  if (!in_row || !in_unit || in_unit->is_dead()) return false;
  // A forced use skips this test and may go on with an empty list.
  if (!in_is_force && !check_has_target(in_row, in_target_list)) {
    // The wait holds the slot back before it tries again; an ability has no slot to hold back.
    if (!in_is_ability) in_unit->add_skill_waiting_cooltime(in_slot, NO_TARGET_WAIT);
    return false;
  }
  // Projectile skills leave here through the unit's attack, so they never reach the counting in
  // use_skill_internal, and the effect is not passed on.
  if (in_row->trigger_type() == ns_skill::skill_enum::trigger_type::BULLET) {
    unit_attack_abstract* attack = in_unit->unit_attack();
    return attack && attack->attack_using_skill(in_row->index(), in_target_list, in_unit->get_skill_bullet_pos_list());
  }
  return use_skill_internal(in_unit, in_row->index(), in_target_list, in_need_notice, in_effect, in_target_type,
                            in_is_ability, in_slot);
}

bool util_skill::use_skill_internal(unit* in_unit, ns_skill::skill_enum::index in_skill_index,
                                    const unit_list& in_target_list, bool in_need_notice, const effect_ptr& in_effect,
                                    ns_skill::skill_enum::target_type in_target_type, bool in_is_ability,
                                    int in_slot) const {
  if (!in_effect) return false;
  if (in_is_ability) {
    // The temporary slot is made without property or delay and must be disposed here, since nobody
    // else holds it.
    const std::shared_ptr<unit_skill_abstract> once = util_skill_make::instance().make_unit_skill(
        in_unit, in_skill_index, ns_property::property_enum::index::NONE, false);
    if (!once) return false;
    once->use_skill(in_target_list, in_need_notice, in_effect, in_target_type);
    once->dispose();
    return true;
  }
  unit_data* record = in_unit ? in_unit->data() : nullptr;
  unit_skill_abstract* slot = in_unit ? in_unit->get_unit_skill(in_slot) : nullptr;
  // A negative slot number is never looked up in the record; it leaves entry null and the use is
  // refused below.
  const std::shared_ptr<unit_skill_data> entry = record && in_slot >= 0 ? record->get_skill_data(in_slot) : nullptr;
  if (!record || !slot || !entry) return false;
  // The slot's answer is not examined: the use is counted as soon as the slot has been asked.
  slot->use_skill(in_target_list, in_need_notice, in_effect, in_target_type);
  record->set_did_use_skill(true);
  entry->set_use_count(entry->use_count() + 1);
  return true;
}

bool util_skill::check_has_target(const ns_skill::skill_data* in_row, const unit_list& in_target_list) const {
  if (!in_row) return false;
  const ns_skill::skill_mgr& skills = ns_skill::skill_mgr::instance();
  if (!skills.is_target_need(in_row->action_type())) return true;
  // A multi skill passes with an empty list even when its action kind needs targets.
  if (skills.is_multi_skill(in_row->index())) return true;
  return !in_target_list.empty();
}

}  // namespace ns_unit
