// ns_scene::scene_builders: registers one engine scene per scene index under its file name.
// Each scene gets a main camera and its controller object, a battle scene also its bullet list;
// scenes whose content is not built yet are empty apart from those. A later folder registering
// its own builder for a file name replaces the empty one.
#pragma once

namespace engine {
class app;
}

namespace ns_scene {

class scene_builders {
 public:
  static constexpr const char* TAG = "ns_scene.scene_builders";
  static constexpr const char* CONTROLLER_NAME = "scene_controller";
  static constexpr const char* BULLET_LIST_NAME = "bullet_list";

  static void register_all(engine::app& in_app);
};

}  // namespace ns_scene
