// ns_unit::util_hurt: the one entry of every blow a unit takes (projectiles, skill effects,
// damage-over-time ticks, reflected damage). In this order: a shield absorbs the blow, a normal
// blow may be dodged, otherwise it lands: the damage formula (util_damage), the target's hit
// points and gauge, the attacker side's berserker gauge, the hit effects and the floating
// number, death, the ability moments, the flinch (not heroes) and the knock-back. An effect-only
// blow (not real) shows the hit and deals nothing. Shared; holds only its damage formula; main
// thread only. All randomness comes from game_random.
#pragma once

#include <memory>

#include "src/model/battle/objects/bullet/bullet_enum.h"
#include "src/model/battle/objects/buff/buff_enum.h"
#include "src/model/battle/objects/particle/particle_enum.h"
#include "src/model/battle/objects/skill_enum.h"
#include "src/model/battle/rules/hurt/util_damage.h"
#include "src/model/battle/unit/unit_enum.h"
#include "src/framework/core/rect_center.h"

namespace lib_infinity_number {
class infinity_number;
}  // namespace lib_infinity_number

namespace ns_bullet {
class bullet_obj_data;
}  // namespace ns_bullet

namespace ns_unit {

class unit;

class util_hurt {
 public:
  static constexpr const char* TAG = "ns_unit.util_hurt";
  using number = lib_infinity_number::infinity_number;

  static util_hurt& instance();

  // A projectile's hit: the record's attacker, attack, types, ratios, critical ratio,
  // knock-back, hit box, index and real flag, reflection allowed; false without a record.
  bool hurt(unit* in_hurt_unit, const ns_bullet::bullet_obj_data* in_data);
  // False for no target, a target that cannot be hit, an attacker of the raid's third side, a
  // shielded target (the shield shows the blow) or a dodge (MISS shows); otherwise the landed
  // blow's answer.
  bool hurt(unit* in_hurt_unit, unit* in_from_unit, const number* in_attack, unit_enum::attack_type in_attack_type,
            unit_enum::damage_type in_damage_type, float in_attack_add_ratio, float in_damage_add_ratio,
            ns_skill::skill_enum::index in_skill_index, ns_buff::buff_enum::index in_dps_buff_index,
            bool in_is_enable_reflect, float in_critical_ratio, float in_knock_back_distance,
            bool in_use_hurt_ani, unit_enum::unit_type in_dps_unit_type, int in_dps_unit_index,
            const ns_rect::rect_center* in_hit_rect, ns_bullet::bullet_enum::index in_bullet_index, bool in_is_real);

  // The landed blow on the target (the hurt unit's main unit) from the attacker main; false for
  // no target or no damage. True once it landed, whether or not the target died.
  bool hurt_internal(unit* in_hurt_unit, unit* in_hurt_main_unit, unit* in_from_unit, unit* in_from_main_unit,
                     const number* in_attack, unit_enum::attack_type in_attack_type,
                     unit_enum::damage_type in_damage_type, float in_attack_add_ratio, float in_damage_add_ratio,
                     ns_skill::skill_enum::index in_skill_index, ns_buff::buff_enum::index in_dps_buff_index,
                     bool in_is_enable_reflect, float in_critical_ratio, float in_knock_back_distance,
                     bool in_use_hurt_ani, unit_enum::unit_type in_dps_unit_type, int in_dps_unit_index,
                     const ns_rect::rect_center* in_hit_rect, ns_bullet::bullet_enum::index in_bullet_index,
                     bool in_is_real);

  // Skill blows are never dodged; a normal blow without an attacker (or its stats) always is;
  // otherwise with chance clamp(1 - (HIT - DODGE) / 100, 0, 0.95).
  bool is_dodge(unit* in_hurt_unit, unit* in_from_unit, unit_enum::attack_type in_attack_type) const;
  // The chance above for two units with stats.
  static float dodge_prob(float in_hit, float in_dodge);
  // MISS at the hit box; false without one.
  bool miss_effect(const ns_rect::rect_center* in_hit_rect) const;

  // The flash, the hit particle, the hit sound, the critical mark and, for a berserker attacker,
  // the camera shake; false without hit box or unit, or while battle effects are off.
  bool hurt_effect_internal(unit* in_unit, unit_enum::damage_type in_damage_type,
                            ns_skill::skill_enum::index in_skill_index, unit* in_from_unit, float in_critical_ratio,
                            const ns_rect::rect_center* in_hit_rect) const;
  // The particle a hero attacker's look gives its hits; false (the default) for other attackers
  // and looks.
  bool set_effect_option(unit* in_unit, const ns_rect::rect_center* in_hit_rect, bool in_is_boss,
                         ns_particle::particle_enum::type& out_particle_type, float& out_x, float& out_y,
                         float& out_scale) const;
  // The floating number (CRITICAL style for a critical blow); false without damage or unit, or
  // while damage numbers are off.
  bool hurt_effect_string(unit* in_unit, const number* in_damage, unit_enum::damage_type in_damage_type,
                          ns_buff::buff_enum::index in_dps_buff_index, float in_critical_ratio) const;
  // The hit effects, then the number; false only without a unit.
  bool hurt_effect(unit* in_unit, const number* in_damage, unit_enum::damage_type in_damage_type,
                   ns_skill::skill_enum::index in_skill_index, ns_buff::buff_enum::index in_dps_buff_index,
                   unit* in_from_unit, float in_critical_ratio, const ns_rect::rect_center* in_hit_rect) const;
  // A hero's blow outside berserker form feeds its side's gauge while the side's mode is off;
  // true when fed.
  bool add_berserker_gauge(unit* in_unit, const number* in_damage) const;
  // The shield plays its damaged animation; true while the unit is under a shield.
  bool check_shield(unit* in_hurt_unit, unit* in_from_unit, const number* in_attack,
                    unit_enum::attack_type in_attack_type, float in_damage_add_ratio, bool in_is_enable_reflect) const;

  const util_damage& damage() const { return util_damage_; }

 private:
  util_hurt() = default;

  util_damage util_damage_;
};

}  // namespace ns_unit
