// ns_global_buff::stat_source: what one folder adds to the stats of the battle: its part of the
// team-wide buff store (global_buff_enum::part, which is also its place in the fixed order the
// store asks its sources in) and, for a source that has any, the abilities it gives the hero
// itself. The owners of the parts (the hero and soldier managers, equipment, hero skills, trophies,
// collections, awakening abilities, berserker forms, blessings) derive from it; each folder's
// registration names its source and the composition root hands them to global_buff_mgr. A source
// lives for the process. Main thread only.
#pragma once

#include "src/model/battle/objects/global_buff/global_buff_enum.h"
#include "src/services/game/scene_enum.h"
#include "src/services/game/team_enum.h"

namespace ns_ability {
class ability_container;
}  // namespace ns_ability

namespace ns_global_buff {

class stat_source {
 public:
  using scene_index = ns_scene::scene_enum::index;
  using team_type = ns_team::team_enum::team_type;

  virtual ~stat_source() = default;

  // The part of the store this source fills.
  virtual global_buff_enum::part stat_part() const = 0;
  // Rebuilds the source's part for a scene and side, forced (a part built before is built again);
  // with in_use_unit_id the entries name the side's battle unit as their maker where the source
  // has one. The source's own answer.
  virtual bool refresh_stat_part(scene_index in_scene, team_type in_team, bool in_use_unit_id) = 0;
  // Adds what the source gives a side's hero itself (not its team) to the hero's abilities, made
  // by that unit id; false when it adds nothing.
  virtual bool add_hero_ability(ns_ability::ability_container& io_abilities, team_type in_team,
                                int in_unit_id) const {
    (void)io_abilities, (void)in_team, (void)in_unit_id;
    return false;
  }

 protected:
  stat_source() = default;
  stat_source(const stat_source&) = delete;
  stat_source& operator=(const stat_source&) = delete;
};

}  // namespace ns_global_buff
