// ns_team::util_make_reserved_enemy: ENEMY_TEAM's queue filler: the line-up of the current battle
// scene: one monster of the stage's wave in the main stage (its own filler, made the first time it
// is needed and kept), elsewhere the enemy maker the scene's folder registered (team_mgr): a dwarf
// per call in the dwarf dungeon, the run of the flame or gate level, the vorun of the vorun level,
// the opponent's hero and party in PvP, the boss in the raid. Owned by enemy_team.
#pragma once

#include <memory>

#include "src/model/battle/objects/team/util_make_reserved_abstract.h"

namespace ns_team {

class util_make_reserved_game;

class util_make_reserved_enemy : public util_make_reserved_abstract {
 public:
  static constexpr const char* TAG = "ns_team.util_make_reserved_enemy";

  util_make_reserved_enemy();
  ~util_make_reserved_enemy() override;

  // False without container; else the current battle scene's filler. A side mode's scene without
  // a registered enemy maker is a programmer's mistake: an error line, and false.
  bool make(team_abstract* in_team) override;
  bool make_game(team_abstract* in_team);

 private:
  std::unique_ptr<util_make_reserved_game> util_make_game_;
};

}  // namespace ns_team
