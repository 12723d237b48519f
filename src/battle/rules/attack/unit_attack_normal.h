// ns_unit::unit_attack_normal: the attack object of every unit: one target, a critical roll, the
// attack animation, and at its hit frame (or at once without an animation) one blow per target
// that is still there. This form lands each blow directly through the hit (util_hurt) as an
// instant hit from the attacker's centre; projectiles per bullet position, the damage bonuses
// and the bullet manager join it with the normal attack's projectiles.
#pragma once

#include "src/battle/rules/attack/unit_attack_abstract.h"

namespace ns_unit {

class unit_attack_normal : public unit_attack_abstract {
 public:
  static constexpr const char* TAG = "ns_unit.unit_attack_normal";

  unit_attack_normal(unit* in_owner, float in_attack_interval)
      : unit_attack_abstract(in_owner), attack_interval_(in_attack_interval) {}

  // False for a missing or dead owner or a refused target; otherwise the attack animation (or
  // the firing at once) starts.
  bool attack_ready(unit* in_target, bool in_is_multi_enable) override;
  // The targets emptied, then target_add.
  bool attack_target_add(unit* in_target, bool in_is_multi_enable) override;
  bool attack_start(bool in_need_remove_target, ns_skill::skill_enum::index in_skill_index,
                    const pos_list& in_bullet_pos_list, bool in_is_critical) override;
  // Refused for none, the owner itself or a unit that cannot be hit.
  bool target_add(unit* in_unit) override;

  // Rolls the critical and plays the attack animation; without one, fires at once, then idles.
  bool attack_ani_start();

  float attack_interval() const { return attack_interval_; }

 private:
  float attack_interval_;
};

}  // namespace ns_unit
