// ns_scene_game::hud_builder: builds the main stage HUD into the GAME scene: a screen canvas (in
// front of the battle, behind the popups) with the campaign caption, the boss challenge group and
// the boss gauge, the boss and vorun captions, the clear and fail captions, the automatic-play
// toggles with their bubble, the menu buttons, the sleep button and the goods bar; and the sleep
// overlay on its own canvas over them.
#pragma once

namespace engine {
class game_object;
}

namespace ns_scene_game {

class hud;

class hud_builder {
 public:
  static constexpr const char* TAG = "ns_scene_game.hud_builder";
  static constexpr const char* CANVAS_NAME = "hud_canvas";
  static constexpr int SORTING_ORDER = 10;
  static constexpr const char* SLEEP_CANVAS_NAME = "sleep_mode_canvas";
  static constexpr int SLEEP_SORTING_ORDER = 90;

  // The HUD component; null without a running app.
  static hud* build();
};

}  // namespace ns_scene_game
