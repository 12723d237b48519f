#include "src/app/scene/scene_abstract.h"

#include "src/app/widget/ui_raycast_mgr.h"
#include "src/battle/unit/hero/hero_info_mgr.h"
#include "src/core/game/game_info_mgr.h"
#include "src/features/berserker/berserker_mgr.h"

namespace ns_scene {

scene_abstract::service_hooks& scene_abstract::hooks() {
  static service_hooks h;
  return h;
}

bool scene_abstract::check_exception() {
  auto& h = hooks();
  if (h.reset_popup_mgr) h.reset_popup_mgr();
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
