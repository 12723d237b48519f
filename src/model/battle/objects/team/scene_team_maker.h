// ns_team::scene_team_maker: how one side of a side mode's battle scene is lined up: the folder
// that owns the scene (a dungeon, PvP, the raid) registers one object per side it fields, each
// naming its scene and side, and that side's queue filler hands the make to it whenever the scene
// is current. The main stage's line-ups are the battle's own and never come through here.
// Registered makers live for the process (a folder's static object); main thread only.
#pragma once

#include "src/model/battle/objects/team/util_make_reserved_abstract.h"
#include "src/services/game/scene_enum.h"
#include "src/services/game/team_enum.h"

namespace ns_team {

class scene_team_maker : public util_make_reserved_abstract {
 public:
  // The battle scene and the side this maker lines up.
  virtual ns_scene::scene_enum::index scene_index() const = 0;
  virtual team_enum::team_type team() const = 0;
};

}  // namespace ns_team
