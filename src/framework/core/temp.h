// temp: a scene component without behaviour (its start and per-frame code are empty).
#pragma once

#include "engine/core/component.h"

class temp : public engine::component {
 public:
  static constexpr const char* TAG = "temp";
};
