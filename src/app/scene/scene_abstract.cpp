#include "src/app/scene/scene_abstract.h"

#include "src/app/widget/ui_raycast_mgr.h"
#include "src/core/game/game_info_mgr.h"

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
  if (h.end_berserker_modes) h.end_berserker_modes();
  if (h.reset_heroes_play_data) h.reset_heroes_play_data();
  game_info_mgr::instance().set_next_scene_index(scene_enum::index::NONE);
  return true;
}

}  // namespace ns_scene
