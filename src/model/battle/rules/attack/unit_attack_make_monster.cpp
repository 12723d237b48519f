/*
 * Makes monsters as the owner's attack, up to a limit on living ones. attack_ready refuses a dead
 * owner or a full count, then leaves the firing to the attack animation or, when that does not
 * start, fires at once. attack_start counts the living again and makes the batch.
 */
#include "src/model/battle/rules/attack/unit_attack_make_monster.h"

#include <algorithm>

#include "src/model/battle/objects/battle_mgr.h"
#include "src/model/battle/objects/team/team_abstract.h"
#include "src/model/battle/unit/monster/monster_mgr.h"
#include "src/model/battle/unit/unit.h"
#include "src/model/battle/unit/unit_list_abstract.h"
#include "src/model/battle/unit/unit_mgr.h"
#include "src/model/battle/unit/util_unit.h"

namespace ns_unit {

float unit_attack_make_monster::new_pos_x() const { return unit_mgr::new_pos_x_from_unit_back(owner()); }

unit_list_abstract* unit_attack_make_monster::monster_list() const {
  const unit* u = owner();
  ns_team::team_abstract* side = u ? battle_mgr::instance().get_team(u->team()) : nullptr;
  return side ? side->monster_list() : nullptr;
}

int unit_attack_make_monster::current_count() const {
  const unit* u = owner();
  const unit_list_abstract* list = monster_list();
  if (!u || !list) return 0;
  // Counting by maker, monster and make type keeps other units in the same team list from using up
  // this owner's limit.
  return list->get_unit_count_using_maker_id(u->id(), static_cast<int>(monster_index_),
                                             unit_enum::make_type::SUMMON_USING_ATTACK);
}

bool unit_attack_make_monster::attack_ready(unit* in_target, bool in_is_multi_enable) {
  (void)in_target, (void)in_is_multi_enable;
  unit* u = owner();
  if (!u || u->is_dead() || has_enough_count()) return false;
  if (u->ani_attack_start(false)) return true;
  // Firing may remove the owner, so it is held through a reference that can be tested before the
  // idle animation is started.
  engine::ref<unit> self(u);
  attack_start(true, ns_skill::skill_enum::index::NONE, nullptr, false);
  if (self) self->ani_idle(false, true);
  return true;
}

bool unit_attack_make_monster::attack_start(bool in_need_remove_target, ns_skill::skill_enum::index in_skill_index,
                                            const pos_list& in_bullet_pos_list, bool in_is_critical) {
  (void)in_need_remove_target, (void)in_skill_index, (void)in_bullet_pos_list, (void)in_is_critical;
  unit* u = owner();
  unit_list_abstract* list = monster_list();
  if (!u || !list) return false;
  const int living = current_count();
  // With a limit of 5, 4 living and 3 at once, one is made; at or above the limit the lower bound
  // gives 0. The batch size must not be negative, as clamp needs ordered bounds.
  const int count = std::clamp(max_count() - living, 0, max_count_one_time());
  const float x = new_pos_x();
  for (int i = 0; i < count; ++i) {
    const monster::monster_enum::index index = monster_index();
    if (index == monster::monster_enum::index::NONE) continue;
    const auto record = monster::monster_mgr::instance().make_data_using_summon(
        index, u, list, 0.0f, 0.0f, live_duration_, true, nullptr, unit_enum::make_type::SUMMON_USING_ATTACK);
    // A failed record skips only this summon; i still advances, so its place in the stack stays
    // empty.
    if (!record) continue;
    // Each summon takes its own place in the stack among the living ones.
    const float y = unit_mgr::new_pos_y_when_summon(u->y(), living + i + 1);
    util_unit::instance().make_unit(list, record.get(), x, y, true, false);
  }
  // True means the attack ran, even if no monster was made.
  return true;
}

}  // namespace ns_unit
