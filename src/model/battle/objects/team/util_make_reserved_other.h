// ns_team::util_make_reserved_other: the raid's third side: HERO_COUNT heroes with random armour,
// then SOLDIER_COUNT soldiers drawn from every soldier the soldier table describes, all at level 1.
// Owned by other_team.
#pragma once

#include <vector>

#include "src/model/battle/objects/team/util_make_reserved_abstract.h"
#include "src/model/battle/unit/hero_enum.h"
#include "src/model/battle/unit/soldier_enum.h"

namespace ns_unit {
class unit_list_abstract;
}  // namespace ns_unit

namespace ns_team {

class util_make_reserved_other : public util_make_reserved_abstract {
 public:
  static constexpr const char* TAG = "ns_team.util_make_reserved_other";
  static constexpr int HERO_COUNT = 50;
  static constexpr int SOLDIER_COUNT = 50;

  // False without container; make_hero, then make_soldier; true.
  bool make(team_abstract* in_team) override;
  // HERO_COUNT heroes at level 1 through the other side's hero list, each in no berserker form
  // and in a random armour; false when that list is not the side's own.
  bool make_hero(team_abstract* in_team);
  bool make_hero_internal(ns_unit::hero::hero_enum::index in_hero_index, ns_unit::unit_list_abstract* in_list,
                          team_abstract* in_team);
  // SOLDIER_COUNT random soldiers at level 1 through the other side's soldier list; false when
  // that list is not the side's own.
  bool make_soldier(team_abstract* in_team);
  // The soldier kinds the table describes (a row with its stats and its star), in table order.
  static std::vector<int> playable_soldiers();
  bool make_soldier_internal(ns_unit::soldier::soldier_enum::index in_soldier_index,
                             ns_unit::unit_list_abstract* in_list, team_abstract* in_team);
};

}  // namespace ns_team
