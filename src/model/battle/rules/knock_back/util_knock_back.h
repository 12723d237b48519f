// ns_unit::util_knock_back: the push a landed blow gives its target. Skill blows (and blows that
// carry a distance) push the unit's model object over that distance in a tween whose length
// grows with the distance; ordinary blows nudge it 0.03 units and back. The model object runs the
// tween and reports its end. Nobody is pushed in PvP, nor a unit that cannot walk. Shared,
// stateless; main thread only.
#pragma once

#include "src/model/battle/unit/unit_enum.h"

namespace ns_unit {

class unit;

class util_knock_back {
 public:
  static constexpr const char* TAG = "ns_unit.util_knock_back";
  // The nudge of an ordinary blow and how long it takes.
  static constexpr float NORMAL_DISTANCE = 0.03f;
  static constexpr float NORMAL_DURATION = 0.1f;

  static util_knock_back& instance();

  // Skill blows: the distance (0.5 without one), by side; other blows with a distance: by
  // position; other blows: the nudge. False when nothing moved.
  bool knock_back(unit* in_unit, unit* in_from_unit, float in_distance, unit_enum::attack_type in_attack_type) const;
  // A forced push interrupts a running skill push (its end reported first); without force a
  // running one wins.
  bool knock_back_by_skill(unit* in_unit, unit* in_from_unit, float in_distance, bool in_is_force,
                           bool in_is_find_dir_using_pos) const;
  // Not while walking or already pushed.
  bool knock_back_by_normal_attack(unit* in_unit, unit* in_from_unit) const;
  // By position: away from the attacker (from the unit's facing without one; a tie pushes right);
  // by side: MY_TEAM left, ENEMY_TEAM right, others NONE.
  unit_enum::dir find_knock_back_dir(const unit* in_unit, const unit* in_from_unit,
                                     bool in_is_find_dir_using_pos) const;
  // The signed push of that distance; 0 for NONE.
  float calc_knock_back_distance(const unit* in_unit, const unit* in_from_unit, float in_distance,
                                 bool in_is_find_dir_using_pos) const;
  // 0.1 s at 0.1 units or less, rising to 0.5 s at 2 units or more.
  static float calc_skill_duration(float in_distance);

 private:
  util_knock_back() = default;
};

}  // namespace ns_unit
