// ns_team::util_make_reserved_abstract: a side's queue filler: appends the make records of the
// units the side starts with in the current battle scene to its container's queue, in the order
// they are to appear; true when its essential unit was queued. A side's own filler is owned by its
// team container; the side modes' scene makers (scene_team_maker) live for the process.
#pragma once

#include "src/model/battle/unit/soldier_enum.h"
#include "src/services/game/scene_enum.h"
#include "src/services/game/team_enum.h"

namespace ns_unit::soldier {
class soldier_list_abstract;
}  // namespace ns_unit::soldier

namespace ns_unit::hero {
class hero_info_mgr;
class hero_list_abstract;
}  // namespace ns_unit::hero

namespace ns_team {

class team_abstract;

class util_make_reserved_abstract {
 public:
  virtual ~util_make_reserved_abstract() = default;
  virtual bool make(team_abstract* in_team) = 0;

 protected:
  // The hero DEVO of a side's roster through the side's hero list (its level from the roster);
  // false without container or list, when the roster lacks the hero or no record was made.
  static bool make_roster_hero(team_abstract* in_team, ns_unit::hero::hero_list_abstract* in_list,
                               const ns_unit::hero::hero_info_mgr& in_roster);
  // The soldiers of a side's party in a scene (its current set), in the party's slot order: each
  // slot holding a soldier the side's roster owns gets a record at the soldier's level and
  // awakening. True when the party has slots; false without container, list or party.
  static bool make_party_soldier(team_abstract* in_team, ns_unit::soldier::soldier_list_abstract* in_list,
                                 team_enum::team_type in_roster_team, ns_scene::scene_enum::index in_scene_index);
};

}  // namespace ns_team
