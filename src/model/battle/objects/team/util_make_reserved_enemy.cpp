/*
 * Chooses the filler for the current battle scene and hands the container on to it. The main stage
 * uses a filler kept in this object, other scenes the one team_mgr holds for the scene and
 * ENEMY_TEAM. The answer is that of the chosen filler.
 */
#include "src/model/battle/objects/team/util_make_reserved_enemy.h"

#include <string>

#include "src/framework/core/log_mgr.h"
#include "src/model/battle/objects/team/scene_team_maker.h"
#include "src/model/battle/objects/team/team_mgr.h"
#include "src/model/battle/objects/team/util_make_reserved_game.h"
#include "src/services/app/scene/scene_mgr.h"

namespace ns_team {

// Defined here, where util_make_reserved_game is a complete type: the header only declares it, and
// the unique_ptr member needs the full type to delete it.
util_make_reserved_enemy::util_make_reserved_enemy() = default;
util_make_reserved_enemy::~util_make_reserved_enemy() = default;

bool util_make_reserved_enemy::make(team_abstract* in_team) {
  if (!in_team) return false;
  using index = ns_scene::scene_enum::index;
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  // Without a scene manager the battle counts as the main stage.
  const index scene = scenes ? scenes->current_battle_scene_index() : index::GAME;
  if (scene == index::GAME) return make_game(in_team);
  scene_team_maker* maker = team_mgr::instance().get_scene_maker(scene, team_enum::team_type::ENEMY_TEAM);
  if (!maker) {
    log_mgr::instance().log_error(TAG, "no enemy maker for scene " + std::to_string(static_cast<int>(scene)));
    return false;
  }
  return maker->make(in_team);
}

bool util_make_reserved_enemy::make_game(team_abstract* in_team) {
  if (!util_make_game_) util_make_game_ = std::make_unique<util_make_reserved_game>();
  return util_make_game_->make(in_team);
}

}  // namespace ns_team
