// Small scene builders shared by the UI tests: canvases with a hit test, and boxes on them.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/app.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/render/sorting_layers.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace ui_test {

class UiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::screen::set_size(1000, 500);
    engine::sorting_layers::set_names({"bg", "Default", "ui", "popup"});
  }
  void TearDown() override {
    engine::screen::reset();
    engine::sorting_layers::reset();
    engine::input::reset();
  }

  static engine::game_object* make_canvas(const std::string& name, const std::string& layer = "ui", int order = 0,
                                          engine::game_object* parent = nullptr) {
    auto* go = engine::game_object::create(name, parent);
    auto* cv = go->add_component<engine::ui::canvas>();
    cv->set_sorting_layer_name(layer);
    cv->set_sorting_order(order);
    go->add_component<engine::ui::graphic_raycaster>();
    return go;
  }

  // A box with an image, its bottom-left corner at (x, y) of a full-screen parent.
  static engine::game_object* make_box(engine::game_object* parent, const std::string& name, float x, float y,
                                       float w, float h) {
    auto* go = engine::game_object::create(name, parent);
    go->add_component<engine::ui::image>();
    auto& rt = engine::ui::rect_transform::of(*go);
    rt.set_anchors({0, 0}, {0, 0});
    rt.set_pivot({0, 0});
    rt.set_size_delta({w, h});
    rt.set_anchored_position({x, y});
    return go;
  }

  engine::app a;
};

}  // namespace ui_test
