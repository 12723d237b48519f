// ns_unit::util_ability_refresh: the step a monster or game object runs when it refreshes its
// abilities from its skills. No skill of the game gives a unit an ability there, so the step
// changes nothing. Stateless, shared.
#pragma once

#include "src/services/game/team_enum.h"

namespace ns_ability {
class ability_container;
}  // namespace ns_ability

namespace ns_unit {

class unit_base_stat;

class util_ability_refresh {
 public:
  static constexpr const char* TAG = "ns_unit.util_ability_refresh";

  static util_ability_refresh& instance();

  // Nothing is added: true.
  bool refresh_ability_using_skill(const unit_base_stat* in_unit_base_stat,
                                   ns_ability::ability_container* in_ability_data,
                                   ns_team::team_enum::team_type in_team, int in_unit_id) const;

 private:
  util_ability_refresh() = default;
};

}  // namespace ns_unit
