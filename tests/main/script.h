// script: steps a test runs inside the game, one after another, each every frame until it answers
// true; the game quits after the last. add() puts one on an object kept across scene changes.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "engine/core/app.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace tw_test {

class script final : public engine::component {
 public:
  std::vector<std::function<bool()>> steps;
  std::size_t done = 0;

  static script* add() {
    auto* obj = engine::game_object::create("test_script");
    obj->dont_destroy_on_load();
    return obj->add_component<script>();
  }

 protected:
  void update() override {
    if (done < steps.size() && steps[done]()) ++done;
    if (done == steps.size()) app().quit();
  }
};

}  // namespace tw_test
