// ns_team::util_make_reserved_enemy: ENEMY_TEAM's queue filler: the line-up of the current battle
// scene through that scene's own filler, made the first time the scene is met and kept: one
// monster of the stage's wave in the main stage, a dwarf per call in the dwarf dungeon, the run of
// the flame or gate level, the vorun of the vorun level, the opponent's hero and party in PvP, the
// boss in the raid. Any other scene queues nothing (false). Owned by enemy_team.
#pragma once

#include <memory>

#include "src/model/battle/objects/team/util_make_reserved_abstract.h"

namespace ns_team {

class util_make_reserved_dungeon_dwarf;
class util_make_reserved_dungeon_flame;
class util_make_reserved_dungeon_gate;
class util_make_reserved_dungeon_vorun;
class util_make_reserved_game;
class util_make_reserved_pvp_basic;
class util_make_reserved_raid_nightcat;

class util_make_reserved_enemy : public util_make_reserved_abstract {
 public:
  static constexpr const char* TAG = "ns_team.util_make_reserved_enemy";

  util_make_reserved_enemy();
  ~util_make_reserved_enemy() override;

  // False without container; else the current battle scene's filler.
  bool make(team_abstract* in_team) override;
  bool make_game(team_abstract* in_team);
  bool make_dungeon_dwarf(team_abstract* in_team);
  bool make_dungeon_flame(team_abstract* in_team);
  bool make_dungeon_gate(team_abstract* in_team);
  bool make_dungeon_vorun(team_abstract* in_team);
  bool make_pvp_basic(team_abstract* in_team);
  bool make_raid_nightcat(team_abstract* in_team);

 private:
  std::unique_ptr<util_make_reserved_game> util_make_game_;
  std::unique_ptr<util_make_reserved_dungeon_dwarf> util_make_dungeon_dwarf_;
  std::unique_ptr<util_make_reserved_dungeon_flame> util_make_dungeon_flame_;
  std::unique_ptr<util_make_reserved_dungeon_gate> util_make_dungeon_gate_;
  std::unique_ptr<util_make_reserved_dungeon_vorun> util_make_dungeon_vorun_;
  std::unique_ptr<util_make_reserved_pvp_basic> util_make_pvp_basic_;
  std::unique_ptr<util_make_reserved_raid_nightcat> util_make_raid_nightcat_;
};

}  // namespace ns_team
