// ns_scene_pvp_basic::ui_scene: the PvP scene's UI holder; nothing of its own yet.
#pragma once

#include "src/model/battle/scene_ingame/ui_scene_abstract.h"

namespace ns_scene_pvp_basic {

class ui_scene : public ns_scene_ingame::ui_scene_abstract {
 public:
  static constexpr const char* TAG = "ns_scene_pvp_basic.ui_scene";
};

}  // namespace ns_scene_pvp_basic
