// ns_scene_game::ui_scene: the main stage's UI holder; nothing of its own yet.
#pragma once

#include "src/model/battle/scene_ingame/ui_scene_abstract.h"

namespace ns_scene_game {

class ui_scene : public ns_scene_ingame::ui_scene_abstract {
 public:
  static constexpr const char* TAG = "ns_scene_game.ui_scene";
};

}  // namespace ns_scene_game
