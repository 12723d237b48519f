/*
 * Carries a normal attack from the choice of target to the blows. attack_ready puts the target in
 * the list and starts the animation; attack_start later walks that list and hands each blow to
 * util_hurt. The list is the link between the two steps: when it is empty, attack_start lands
 * nothing and still returns true.
 */
#include "src/battle/rules/attack/unit_attack_normal.h"

#include <memory>

#include "src/battle/objects/bullet/bullet_enum.h"
#include "src/battle/objects/buff/buff_enum.h"
#include "src/battle/rules/hurt/util_hurt.h"
#include "src/battle/rules/stat/unit_stat.h"
#include "src/battle/unit/unit.h"
#include "src/battle/unit/util_unit.h"
#include "src/core/infinity_number.h"

namespace ns_unit {

bool unit_attack_normal::attack_ready(unit* in_target, bool in_is_multi_enable) {
  unit* u = owner();
  if (!u || u->is_dead() || !attack_target_add(in_target, in_is_multi_enable)) return false;
  set_is_attack(false);
  attack_ani_start();
  return true;
}

bool unit_attack_normal::attack_ani_start() {
  unit* u = owner();
  if (!u) return false;
  // Rolled once, so the animation and the immediate firing below share the same result.
  const bool is_critical = util_unit::instance().is_critical(u->stat());
  if (u->ani_attack_start(is_critical)) return true;
  // No animation started, so the blows land here, before the unit idles and its after-attack step
  // runs.
  attack_start(true, ns_skill::skill_enum::index::NONE, nullptr, is_critical);
  u->ani_idle(false, true);
  u->do_after_attack();
  return true;
}

bool unit_attack_normal::attack_target_add(unit* in_target, bool in_is_multi_enable) {
  (void)in_is_multi_enable;
  if (!targets() || !owner() || !in_target) return false;
  // Emptied before the new target is tested, so a refused one leaves the list empty, not holding
  // the former target.
  targets()->clear();
  return target_add(in_target);
}

bool unit_attack_normal::target_add(unit* in_unit) {
  if (!targets() || !in_unit || in_unit == owner() || !in_unit->is_hurt_enable()) return false;
  unit_target_data entry(in_unit);
  if (!entry.is_valid()) return false;
  targets()->push_back(std::move(entry));
  return true;
}

bool unit_attack_normal::attack_start(bool in_need_remove_target, ns_skill::skill_enum::index in_skill_index,
                                      const pos_list& in_bullet_pos_list, bool in_is_critical) {
  (void)in_bullet_pos_list;
  unit* u = owner();
  if (!targets() || !u || !u->data() || !u->stat()) return false;
  set_is_attack(true);
  // The attack number and critical ratio are fetched once for the whole list; the shared pointer
  // keeps the number alive through the loop.
  const std::shared_ptr<lib_infinity_number::infinity_number> attack = u->stat()->attack();
  const float critical_ratio = in_is_critical ? u->stat()->critical_ratio() : 0.0f;
  // The list may change while the blows land (a death ends the attack state): walk a copy.
  const std::vector<unit_target_data> entries = *targets();
  for (const unit_target_data& entry : entries) {
    unit* target = entry.get_unit();
    // Tested per entry, since a target may have died after it was added, even by an earlier blow
    // of this loop.
    if (!target || target == u || target->is_dead() || !attack) continue;
    // Kept in a local so the pointer passed to hurt stays valid during the call; without a
    // rectangle, null is passed.
    std::optional<ns_rect::rect_center> hit_rect = target->rect_hit();
    util_hurt::instance().hurt(target, u, attack.get(), unit_enum::attack_type::NORMAL,
                               in_is_critical ? unit_enum::damage_type::CRITICAL : unit_enum::damage_type::NORMAL,
                               0.0f, 0.0f, in_skill_index, ns_buff::buff_enum::index::NONE, true, critical_ratio,
                               0.0f, true, unit_enum::unit_type::NONE, -1, hit_rect ? &*hit_rect : nullptr,
                               ns_bullet::bullet_enum::index::NONE, true);
  }
  if (in_need_remove_target && targets()) targets()->clear();
  return true;
}

}  // namespace ns_unit
