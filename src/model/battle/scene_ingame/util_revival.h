// ns_scene_ingame::util_revival: brings a dead unit back when a revive skill asks for it, from
// the revival record its battle team kept at its death (taken out, so a unit revives once).
#pragma once

#include <vector>

#include "engine/core/vec2.h"
#include "src/services/game/team_enum.h"
#include "src/model/battle/unit/unit_enum.h"

namespace ns_unit {
class unit;
class unit_dead_data;
}  // namespace ns_unit
namespace ns_team {
class util_team_abstract;
}  // namespace ns_team

namespace ns_scene_ingame {

class scene_ingame_abstract;

class util_revival {
 public:
  bool revival_one(scene_ingame_abstract* in_scene, ns_team::team_enum::team_type in_team, float in_hp_ratio,
                   engine::vec2 in_pos, int in_unit_id, float in_invincible_time) const;
  // A death is never taken over by a revive skill on this path.
  bool check_revival_skill_use(scene_ingame_abstract* in_scene, const ns_unit::unit_dead_data* in_dead_data) const {
    (void)in_scene, (void)in_dead_data;
    return false;
  }
  // The side's living units that carry a revive skill.
  std::vector<ns_unit::unit*> get_revival_skill_has_unit_list(const ns_team::util_team_abstract* in_util_team) const;
  static bool is_revival_enable_type(ns_unit::unit_enum::unit_type in_type);
};

}  // namespace ns_scene_ingame
