#include "src/services/app/scene/scene_abstract.h"

#include "src/services/app/popup/popup_mgr.h"
#include "src/framework/widget/ui_raycast_mgr.h"
#include "src/services/game/game_event_mgr.h"
#include "src/services/game/game_info_mgr.h"

namespace ns_scene {

bool scene_abstract::check_exception() {
  ns_popup::popup_mgr::instance().reset();
  // The hit-test canvases belonged to the previous scene.
  ns_raycast::ui_raycast_mgr::instance().reset();
  // Berserker forms end on both sides, and the heroes start the scene afresh.
  game_event_mgr::instance().dispatch_scene_start();
  game_info_mgr::instance().set_next_scene_index(scene_enum::index::NONE);
  return true;
}

}  // namespace ns_scene
