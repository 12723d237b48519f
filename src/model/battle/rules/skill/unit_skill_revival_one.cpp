/*
 * Handles a single revival in two steps that share the target kept in the base class. First
 * check_enable_after_unit_dead judges a fallen unit and stores its place and id; later use_skill
 * turns that stored pair into a revival event. Without an accepted unit the stored id is -1 and
 * use_skill answers false, so the check must come first.
 */
#include "src/model/battle/rules/skill/unit_skill_revival_one.h"

#include "src/model/battle/unit/unit.h"
#include "src/model/battle/unit/unit_dead_data.h"
#include "src/services/game/game_event_mgr.h"

namespace ns_unit {

unit_skill_revival_one::unit_skill_revival_one(unit* in_owner, ns_skill::skill_enum::index in_skill_index)
    : unit_skill_revival(in_owner, in_skill_index) {}

bool unit_skill_revival_one::is_revival_enable_unit(unit_enum::unit_type in_unit_type, int in_index) const {
  (void)in_index;
  return in_unit_type == unit_enum::unit_type::HERO || in_unit_type == unit_enum::unit_type::SOLDIER;
}

bool unit_skill_revival_one::check_enable_after_unit_dead(const unit_dead_data* in_dead_data) {
  unit* u = owner();
  if (!in_dead_data || !u || u->is_dead() || !u->is_skill_auto() || !u->brain() || !u->data()) return false;
  // The cooldown asked about is that of the slot the owner has selected now, which need not be
  // this one.
  if (!u->is_skill_cooltime_ok(u->select_skill_slot()) || !u->brain()->is_action_enable_state()) return false;
  if (!is_revival_enable_unit(in_dead_data->unit_type(), in_dead_data->unit_index())) return false;
  const std::shared_ptr<unit_skill_data> entry = u->data()->get_skill_data(skill_index(), property());
  if (!entry || entry->target_type() != ns_skill::skill_enum::target_type::ONE) return false;
  // Stored only after every test has passed, so a refused unit leaves an earlier accepted target
  // as it was.
  set_revival_target(in_dead_data->unit_pos(), in_dead_data->unit_id());
  return true;
}

bool unit_skill_revival_one::use_skill(const std::vector<unit*>& in_target_list, bool in_need_notice,
                                       const std::shared_ptr<ns_skill::skill_effect_data>& in_effect,
                                       ns_skill::skill_enum::target_type in_target_type) {
  (void)in_target_list, (void)in_need_notice, (void)in_effect, (void)in_target_type;
  unit* u = owner();
  if (!u || revival_unit_id() < 0 || !u->ability_data() || !u->data()) return false;
  const std::shared_ptr<unit_skill_data> entry = u->data()->get_skill_data(skill_index(), property());
  if (!entry) return false;
  engine::vec2 pos = revival_pos();
  // An x of exactly 0 counts as no place: a unit fallen at (0, 4) with the owner at x 7 comes back
  // at (7, 4).
  if (pos.x == 0.0f) pos.x = u->x();
  return game_event_mgr::instance().dispatch_revival_one(u->team(), entry->ratio(), pos, revival_unit_id(), 0.0f);
}

}  // namespace ns_unit
