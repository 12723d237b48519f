// ns_unit::util_attack_make: makes a unit's attack object. Held by each unit brain; stateless.
#pragma once

#include <memory>

namespace ns_unit {

class unit;
class unit_attack_abstract;

class util_attack_make {
 public:
  static constexpr const char* TAG = "ns_unit.util_attack_make";

  // A normal attack with no delay between projectiles for heroes, soldiers, game objects and
  // monsters; null for any other kind or no unit.
  std::shared_ptr<unit_attack_abstract> make_unit_attack(unit* in_unit) const;
};

}  // namespace ns_unit
