// ns_scene_dungeon_flame::enums: the flame dungeon scene's constants (its states are the dungeon
// scenes' common numbers).
#pragma once

#include "src/features/dungeon/scene/enums.h"

namespace ns_scene_dungeon_flame {

class enums : public ns_scene_dungeon::enums {
 public:
  static constexpr float TIME = 60.0f;
};

}  // namespace ns_scene_dungeon_flame
