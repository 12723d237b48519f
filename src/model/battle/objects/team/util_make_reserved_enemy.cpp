#include "src/model/battle/objects/team/util_make_reserved_enemy.h"

#include "src/services/app/scene/scene_mgr.h"
#include "src/model/battle/objects/team/util_make_reserved_dungeon_dwarf.h"
#include "src/model/battle/objects/team/util_make_reserved_dungeon_flame.h"
#include "src/model/battle/objects/team/util_make_reserved_dungeon_gate.h"
#include "src/model/battle/objects/team/util_make_reserved_dungeon_vorun.h"
#include "src/model/battle/objects/team/util_make_reserved_game.h"
#include "src/model/battle/objects/team/util_make_reserved_pvp_basic.h"
#include "src/model/battle/objects/team/util_make_reserved_raid_nightcat.h"

namespace ns_team {

util_make_reserved_enemy::util_make_reserved_enemy() = default;
util_make_reserved_enemy::~util_make_reserved_enemy() = default;

bool util_make_reserved_enemy::make(team_abstract* in_team) {
  if (!in_team) return false;
  using index = ns_scene::scene_enum::index;
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  switch (scenes ? scenes->current_battle_scene_index() : index::GAME) {
    case index::GAME: return make_game(in_team);
    case index::DUNGEON_DWARF: return make_dungeon_dwarf(in_team);
    case index::DUNGEON_FLAME: return make_dungeon_flame(in_team);
    case index::DUNGEON_GATE: return make_dungeon_gate(in_team);
    case index::DUNGEON_VORUN: return make_dungeon_vorun(in_team);
    case index::PVP_BASIC: return make_pvp_basic(in_team);
    case index::RAID_NIGHTCAT: return make_raid_nightcat(in_team);
    default: return false;
  }
}

bool util_make_reserved_enemy::make_game(team_abstract* in_team) {
  if (!util_make_game_) util_make_game_ = std::make_unique<util_make_reserved_game>();
  return util_make_game_->make(in_team);
}

bool util_make_reserved_enemy::make_dungeon_dwarf(team_abstract* in_team) {
  if (!util_make_dungeon_dwarf_) util_make_dungeon_dwarf_ = std::make_unique<util_make_reserved_dungeon_dwarf>();
  return util_make_dungeon_dwarf_->make(in_team);
}

bool util_make_reserved_enemy::make_dungeon_flame(team_abstract* in_team) {
  if (!util_make_dungeon_flame_) util_make_dungeon_flame_ = std::make_unique<util_make_reserved_dungeon_flame>();
  return util_make_dungeon_flame_->make(in_team);
}

bool util_make_reserved_enemy::make_dungeon_gate(team_abstract* in_team) {
  if (!util_make_dungeon_gate_) util_make_dungeon_gate_ = std::make_unique<util_make_reserved_dungeon_gate>();
  return util_make_dungeon_gate_->make(in_team);
}

bool util_make_reserved_enemy::make_dungeon_vorun(team_abstract* in_team) {
  if (!util_make_dungeon_vorun_) util_make_dungeon_vorun_ = std::make_unique<util_make_reserved_dungeon_vorun>();
  return util_make_dungeon_vorun_->make(in_team);
}

bool util_make_reserved_enemy::make_pvp_basic(team_abstract* in_team) {
  if (!util_make_pvp_basic_) util_make_pvp_basic_ = std::make_unique<util_make_reserved_pvp_basic>();
  return util_make_pvp_basic_->make(in_team);
}

bool util_make_reserved_enemy::make_raid_nightcat(team_abstract* in_team) {
  if (!util_make_raid_nightcat_) util_make_raid_nightcat_ = std::make_unique<util_make_reserved_raid_nightcat>();
  return util_make_raid_nightcat_->make(in_team);
}

}  // namespace ns_team
