#include "src/services/app/scene/scene_abstract.h"

#include "src/services/app/popup/popup_mgr.h"
#include "src/framework/widget/ui_raycast_mgr.h"
#include "src/model/battle/unit/hero/hero_info_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "src/features/berserker/berserker_mgr.h"

namespace ns_scene {

bool scene_abstract::check_exception() {
  ns_popup::popup_mgr::instance().reset();
  // The hit-test canvases belonged to the previous scene.
  ns_raycast::ui_raycast_mgr::instance().reset();
  // Berserker forms end on both sides, and the heroes start the scene afresh.
  auto& berserker = ns_berserker::berserker_mgr::instance();
  berserker.reset_berserker(ns_team::team_enum::team_type::MY_TEAM);
  berserker.reset_berserker(ns_team::team_enum::team_type::ENEMY_TEAM);
  ns_unit::hero::hero_info_mgr_my::instance().reset_play_data();
  ns_unit::hero::hero_info_mgr_enemy::instance().reset_play_data();
  game_info_mgr::instance().set_next_scene_index(scene_enum::index::NONE);
  return true;
}

}  // namespace ns_scene
