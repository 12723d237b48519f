// ns_scene_pvp_basic::scene_pvp_basic_builder: the PVP_BASIC scene: its camera, the PvP battle on
// the scene's controller object, the popup layers, the battle's skill-object, bullet and effect
// lists, and the PvP HUD: the count-down, the three captions, the give-up button and the two
// hero panels (the player's on the left, the opponent's on the right).
#pragma once

namespace engine {
class app;
}

namespace ns_scene_pvp_basic {

class scene_pvp_basic_builder {
 public:
  static constexpr const char* CANVAS_NAME = "hud_canvas";
  static constexpr int SORTING_ORDER = 10;

  // Replaces the PVP_BASIC scene's builder.
  static void register_scene(engine::app& in_app);
};

}  // namespace ns_scene_pvp_basic
