// script: steps a test runs inside the game, one after another, each every frame until it answers
// true; the game quits after the last. add() puts one on an object kept across scene changes.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/app.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/finger.h"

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

// Steps the finger-driven runs share.
struct steps {
  // Waits the frames a popup's fade takes, so that its buttons take taps.
  static std::function<bool()> settle() {
    auto frames = std::make_shared<int>(0);
    return [frames] { return ++*frames > 40; };
  }
  // Taps what in_find gives once it is there.
  static std::function<bool()> tap(std::function<engine::game_object*()> in_find) {
    return [in_find] {
      engine::game_object* obj = in_find();
      return obj && engine::ui::click(obj);
    };
  }
};

}  // namespace tw_test
