// ns_scene_game::scene_game_builder: the GAME scene: its camera, the main stage on the scene's
// controller object with its background, the popup layers, the battle's skill-object and bullet
// lists, the drop list that shows the rewards flying, the effect, particle, damage-number and
// kill-counter lists, and the main stage HUD with the goods bar.
#pragma once

namespace engine {
class app;
}

namespace ns_scene_game {

class scene_game_builder {
 public:
  // Replaces the GAME scene's builder.
  static void register_scene(engine::app& in_app);
  // The effect, particle, damage-number and kill-counter lists of a battle scene (the raid's too).
  static void build_battle_visuals();
};

}  // namespace ns_scene_game
