// popup_layers: the seven popup layer roots a scene carries, in draw order (RESULT at the back,
// then POPUP_SELECT, POPUP_BTM, the full-screen menus of POPUP_FULL, POPUP, POPUP_COMMON and
// NOTICE in front), each tagged for the popup manager to find, on one screen-space canvas with a
// hit test. Scene builders call build once per scene.
#pragma once

namespace engine {
class game_object;
}

class popup_layers {
 public:
  static constexpr const char* TAG = "popup_layers";
  static constexpr int SORTING_ORDER = 100;

  // The canvas object (under in_parent, or a root); null without a running app.
  static engine::game_object* build(engine::game_object* in_parent = nullptr);
};
