// ns_unit::util_ability_src: where an ability that grows from another unit's stat would find
// that unit's record. No ability of the game reads one, so no record is found. Stateless, shared.
#pragma once

#include <memory>

#include "src/services/game/stat_enum.h"
#include "src/services/game/team_enum.h"

namespace ns_unit::hero {
class hero_info;
}  // namespace ns_unit::hero

namespace ns_unit {

class util_ability_src {
 public:
  static constexpr const char* TAG = "ns_unit.util_ability_src";

  static util_ability_src& instance();

  // None.
  std::shared_ptr<hero::hero_info> find_src(ns_team::team_enum::team_type in_team,
                                            stat_enum::index in_src_stat_index) const;

 private:
  util_ability_src() = default;
};

}  // namespace ns_unit
