/*
 * Carries a blow to the hit points in two steps. First hurt resolves both sides to their main
 * units and refuses blows that may not land, then hurt_internal subtracts the damage and settles
 * what follows. Death ends the blow, so the after-hurt step and the flinch run only for a
 * survivor.
 */
#include "src/battle/rules/hurt/util_hurt.h"

#include "src/battle/unit/unit.h"
#include "src/battle/unit/util_unit.h"
#include "src/core/infinity_number.h"
#include "src/core/util_infinity_number.h"

namespace ns_unit {

util_hurt& util_hurt::instance() {
  static util_hurt util;
  return util;
}

bool util_hurt::hurt(unit* in_hurt_unit, unit* in_from_unit, const number* in_attack,
                     unit_enum::attack_type in_attack_type, unit_enum::damage_type in_damage_type,
                     float in_attack_add_ratio, float in_damage_add_ratio, ns_skill::skill_enum::index in_skill_index,
                     ns_buff::buff_enum::index in_dps_buff_index, bool in_is_enable_reflect, float in_critical_ratio,
                     float in_knock_back_distance, bool in_use_hurt_ani, unit_enum::unit_type in_dps_unit_type,
                     int in_dps_unit_index, const ns_rect::rect_center* in_hit_rect,
                     ns_bullet::bullet_enum::index in_bullet_index, bool in_is_real) {
  (void)in_damage_type, (void)in_attack_add_ratio, (void)in_damage_add_ratio, (void)in_skill_index;
  (void)in_dps_buff_index, (void)in_is_enable_reflect, (void)in_critical_ratio, (void)in_knock_back_distance;
  (void)in_dps_unit_type, (void)in_dps_unit_index, (void)in_hit_rect, (void)in_bullet_index;
  if (!in_hurt_unit) return false;
  unit* target = util_unit::instance().get_main_unit(in_hurt_unit);
  if (!target || !target->is_hurt_enable()) return false;
  unit* from = util_unit::instance().get_main_unit(in_from_unit);
  // Only a known attacker can be refused; a blow without one goes on.
  if (from && from->team() == ns_team::team_enum::team_type::OTHER_TEAM) return false;
  return hurt_internal(target, from, in_attack, in_attack_type, in_use_hurt_ani, in_is_real);
}

bool util_hurt::hurt_internal(unit* in_hurt_unit, unit* in_from_unit, const number* in_attack,
                              unit_enum::attack_type in_attack_type, bool in_use_hurt_ani, bool in_is_real) {
  (void)in_attack_type;
  if (!in_hurt_unit) return false;
  // Comes before the attack check, so a blow that is not real may carry no attack and still
  // answers true.
  if (!in_is_real) return true;
  if (!in_attack) return false;
  // The attack as it stands, never below the smallest blow.
  number damage(*in_attack);
  if (lib_infinity_number::util_infinity_number::instance().compare(&damage, &unit_enum::HP_MIN()) ==
      lib_infinity_number::infinity_number_enum::SMALL) {
    damage = unit_enum::HP_MIN();
  }
  // The target is the unit itself: a listener of what follows may destroy it.
  engine::ref<unit> target(in_hurt_unit);
  in_hurt_unit->sub_hp(&damage);
  in_hurt_unit->refresh_hp_gauge();
  in_hurt_unit->set_hp_gauge_visible(true);
  if (in_hurt_unit->is_dead()) {
    // The after-hurt step is skipped for a dead unit.
    in_hurt_unit->dead(false, true, true, unit_enum::dead_reason::NORMAL);
    return true;
  }
  if (!target) return true;
  in_hurt_unit->do_after_hurt(in_from_unit);
  // The reference is tested again because do_after_hurt may have destroyed the unit; it must come
  // first, before the unit's kind is read.
  if (in_use_hurt_ani && target && in_hurt_unit->unit_type() != unit_enum::unit_type::HERO) {
    in_hurt_unit->set_state_hurt(false);
  }
  return true;
}

}  // namespace ns_unit
