// util_pos_raid_nightcat_enemy: a scene component without behaviour (a position marker in the
// raid scene).
#pragma once

#include "engine/core/component.h"

class util_pos_raid_nightcat_enemy : public engine::component {
 public:
  static constexpr const char* TAG = "util_pos_raid_nightcat_enemy";
};
