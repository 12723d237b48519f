/*
 * Registers one builder per scene that has a row in util_scene_info, under the row's file name;
 * each builder creates the scene's camera and controller.
 */
#include "src/app/scene/ui/scene_builders.h"

#include "engine/core/app.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "src/app/popup/popup_layers.h"
#include "src/app/scene/scene_empty.h"
#include "src/app/scene/scene_loading.h"
#include "src/app/scene/util_scene_info.h"

namespace ns_scene {

void scene_builders::register_all(engine::app& in_app) {
  util_scene_info table;
  for (int i = 0; i < static_cast<int>(scene_enum::index::END); ++i) {
    const auto index = static_cast<scene_enum::index>(i);
    auto row = table.get_item(index);
    if (!row) continue;
    // Index is captured by value because the builder can run after the loop variable and the local
    // table are gone.
    in_app.scenes().add(row->filename(), [index](engine::app&) {
      auto* cam = engine::game_object::create("Main Camera");
      cam->set_tag(engine::camera::main_camera_tag);
      cam->add_component<engine::camera>();
      auto* controller = engine::game_object::create(CONTROLLER_NAME);
      if (index == scene_enum::index::LOADING) {
        controller->add_component<scene_loading>();
      } else {
        // Scenes other than LOADING share one controller class, so it must be told its index.
        controller->add_component<scene_empty>()->set_index(index);
        popup_layers::build();
      }
    });
  }
}

}  // namespace ns_scene
