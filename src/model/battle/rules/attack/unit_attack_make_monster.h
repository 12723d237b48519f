// ns_unit::unit_attack_make_monster: the summoner's attack that makes monsters of its own side:
// each attack (at the animation's hit frame, or at once without an attack animation) makes as
// many monsters as may still join, at most max_count_one_time, behind the summoner and stacked
// around the middle line. The summons are counted among the owner side's monsters made by the
// owner's attacks. Kept by its owner's brain like every attack object.
#pragma once

#include "src/model/battle/rules/attack/unit_attack_make.h"
#include "src/model/battle/unit/monster_enum.h"

namespace ns_unit {

class unit_list_abstract;

class unit_attack_make_monster : public unit_attack_make {
 public:
  static constexpr const char* TAG = "ns_unit.unit_attack_make_monster";

  // The monster the next summon is (NONE: none is made).
  virtual monster::monster_enum::index monster_index() const { return monster_index_; }
  // Where summons appear: just behind the owner.
  virtual float new_pos_x() const;
  // The owner's living summons of this kind, made by its attacks.
  virtual int current_count() const;
  bool has_enough_count() const { return current_count() >= max_count(); }
  // The monster list of the owner's side; null outside battles.
  unit_list_abstract* monster_list() const;

  void set_monster_index(monster::monster_enum::index in_value) { monster_index_ = in_value; }
  // Seconds a summon lives; -1 while unset.
  float live_duration() const { return live_duration_; }
  void set_live_duration(float in_value) { live_duration_ = in_value; }

  // False for a missing or dead owner or while the summons are complete; otherwise the attack
  // animation starts (or, without one, the summons are made at once and the owner idles).
  bool attack_ready(unit* in_target, bool in_is_multi_enable) override;
  // Makes the summons that may still join; false without owner or side monster list.
  bool attack_start(bool in_need_remove_target, ns_skill::skill_enum::index in_skill_index,
                    const pos_list& in_bullet_pos_list, bool in_is_critical) override;

 protected:
  unit_attack_make_monster(unit* in_owner, int in_max_count, int in_max_count_one_time)
      : unit_attack_make(in_owner, in_max_count, in_max_count_one_time) {}

 private:
  monster::monster_enum::index monster_index_ = monster::monster_enum::index::NONE;
  float live_duration_ = -1.0f;
};

}  // namespace ns_unit
