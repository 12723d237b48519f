// ns_unit::util_ability_before_attack: the moment a normal attack asks its owner's abilities for
// a skill effect to carry. No ability of the game gives one, so every normal attack goes out
// plain. Stateless, shared.
#pragma once

#include <memory>

namespace ns_skill {
class skill_effect_data;
}  // namespace ns_skill

namespace ns_unit {

class unit;

class util_ability_before_attack {
 public:
  static constexpr const char* TAG = "ns_unit.util_ability_before_attack";
  // How much a chance shrinks on a target other than the main one (no rule reads it).
  static constexpr float PROB_REDUCE_RATIO_AT_SUB_TARGET = 0.5f;

  static util_ability_before_attack& instance();

  // The skill effect an ability adds to the attack; none.
  std::shared_ptr<ns_skill::skill_effect_data> find_ability(unit* in_unit) const;

 private:
  util_ability_before_attack() = default;
};

}  // namespace ns_unit
