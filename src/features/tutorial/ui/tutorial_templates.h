// tutorial_templates: the object template of the tutorial screen (mask, arrow, message, talks,
// skip button), which a scene's tutorial controller instantiates under the tutorial canvas. The
// folder's registration adds it.
#pragma once

namespace engine {
class game_object;
}  // namespace engine

class tutorial_templates {
 public:
  static constexpr const char* TAG = "tutorial_templates";
  static constexpr const char* SCREEN = "prefab/tutorial/tutorial_ui";

  static void register_all();
  static void build_screen(engine::game_object& in_root);
};
