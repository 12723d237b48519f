// ns_unit::unit_stat_ratio: the attack and hit-point ratios of a monster or game-object row. A
// plain value.
#pragma once

namespace ns_unit {

class unit_stat_ratio {
 public:
  unit_stat_ratio(float in_attack_ratio, float in_hp_ratio) : attack_ratio_(in_attack_ratio), hp_ratio_(in_hp_ratio) {}

  float attack_ratio() const { return attack_ratio_; }
  float hp_ratio() const { return hp_ratio_; }

 private:
  float attack_ratio_ = 0.0f;
  float hp_ratio_ = 0.0f;
};

}  // namespace ns_unit
