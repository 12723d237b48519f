// ns_unit::unit_attack_normal: the attack object of every unit: one target, a critical roll, the
// attack animation and its sound, and at the animation's hit frame (or at once without an
// animation) one projectile record per target and per projectile position, each a frame after
// the last. Only the first projectile of a target is real (and carries the skill): a target
// takes damage once per attack, the others only show their hit. Without projectile positions
// the hit is instant, from the owner's centre. Damage bonuses (boss and vorun on the main stage,
// the target's element everywhere) are gathered once per attack.
#pragma once

#include <memory>
#include <vector>

#include "src/model/battle/rules/attack/damage_add_data.h"
#include "src/model/battle/rules/attack/unit_attack_abstract.h"
#include "src/model/battle/rules/ability_enum.h"
#include "src/model/battle/unit/unit_data.h"
#include "src/framework/core/infinity_number.h"

namespace ns_skill {
class skill_effect_data;
}  // namespace ns_skill

namespace ns_unit {

class unit_attack_normal : public unit_attack_abstract {
 public:
  static constexpr const char* TAG = "ns_unit.unit_attack_normal";
  using number = lib_infinity_number::infinity_number;
  using bullet_list = unit_data::bullet_list;
  using effect_ptr = std::shared_ptr<ns_skill::skill_effect_data>;

  unit_attack_normal(unit* in_owner, float in_attack_interval)
      : unit_attack_abstract(in_owner), attack_interval_(in_attack_interval) {}

  // False for a missing or dead owner or a refused target; otherwise the attack animation (or
  // the firing at once) starts.
  bool attack_ready(unit* in_target, bool in_is_multi_enable) override;
  // The targets emptied, then target_add.
  bool attack_target_add(unit* in_target, bool in_is_multi_enable) override;
  // The targets replaced by these; then fires with the skill (no critical).
  bool attack_using_skill(ns_skill::skill_enum::index in_skill_index, const std::vector<unit*>& in_targets,
                          const pos_list& in_bullet_pos_list) override;
  // False without targets, owner or record; otherwise the projectiles of the owner's kinds.
  bool attack_start(bool in_need_remove_target, ns_skill::skill_enum::index in_skill_index,
                    const pos_list& in_bullet_pos_list, bool in_is_critical) override;
  // Refused for none, the owner itself or a unit that cannot be hit.
  bool target_add(unit* in_unit) override;
  // Each present unit through target_add; true for a non-empty list.
  bool target_add(const std::vector<unit*>& in_units) override;

  // The number of projectile positions; 0 without a list.
  virtual int get_bullet_count(const pos_list& in_bullet_pos_list) const;
  // Per target, one projectile per position (kinds past the list's end reuse the first).
  virtual bool attack_using_bullet(const bullet_list* in_bullet_info_list, const number* in_attack,
                                   ns_skill::skill_enum::index in_skill_index, const effect_ptr& in_skill_effect,
                                   const pos_list& in_bullet_pos_list, bool in_is_critical);
  // One projectile per target from one start point, the kinds advancing and staying on the last.
  virtual bool attack_using_bullet_each(const bullet_list* in_bullet_info_list, const number* in_attack,
                                        ns_skill::skill_enum::index in_skill_index, const effect_ptr& in_skill_effect,
                                        float in_start_x, float in_start_y, bool in_is_critical);

  // Rolls the critical and plays the attack animation (with its sound); without one, fires at
  // once, then idles.
  bool attack_ani_start();
  bool attack_start_internal(const bullet_list* in_bullet_info_list, bool in_need_remove_target,
                             ns_skill::skill_enum::index in_skill_index, float in_attack_ratio,
                             const pos_list& in_bullet_pos_list, bool in_is_critical);
  // Instant hits, one per living target.
  bool attack_direct(const number* in_attack, ns_skill::skill_enum::index in_skill_index,
                     const effect_ptr& in_skill_effect, bool in_is_critical);
  // The owner's conditional bonuses; none without owner.
  std::shared_ptr<damage_add_data> make_damage_add_data() const;
  // The default plus the bonuses that apply to this target.
  float calc_damage_add_ratio(float in_default, const damage_add_data* in_data, const unit* in_target) const;
  float get_ability_ratio(ns_ability::ability_enum::index in_index) const;
  // The projectile kind at a position: past the list's end the last one (get_bullet_info) or the
  // first one (get_bullet_info_exist); null for a negative position or an empty list.
  static const unit_bullet_info* get_bullet_info(int in_pos, const bullet_list* in_list);
  static const unit_bullet_info* get_bullet_info_exist(int in_pos, const bullet_list* in_list);
  // A normal attack plays no sound of its own: true.
  bool attack_sound() const { return true; }

  float attack_interval() const { return attack_interval_; }

 private:
  float attack_interval_;
};

}  // namespace ns_unit
