// A small scene for the window backend's tests: the UI tests' canvases and four sorting layers,
// a 400 x 200 screen, a main camera (orthographic size 1, so 100 pixels per world unit), boxes
// that show a named sprite, and world sprites.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/app.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/sprites.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/window/draw_item.h"
#include "engine/window/frame_builder.h"
#include "tests/engine/ui/ui_fixture.h"

namespace window_test {

class WindowTest : public ui_test::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    engine::screen::set_size(400, 200);
    engine::sprites::reset();
    auto* cam = engine::game_object::create("Main Camera");
    cam->set_tag(engine::camera::main_camera_tag);
    camera = cam->add_component<engine::camera>();
    camera->set_orthographic_size(1.0f);
    camera->set_background_color(engine::color::black());
    cam->transform().set_position({0, 0, -10});
  }
  void TearDown() override {
    engine::sprites::reset();
    UiTest::TearDown();
  }

  // A box whose image shows the sprite `name` (so its label names it), its bottom-left corner
  // at (x, y) of a full-screen parent.
  static engine::game_object* make_box(engine::game_object* parent, const std::string& name, float x, float y, float w,
                                       float h, bool with_sprite = true) {
    auto* go = UiTest::make_box(parent, name, x, y, w, h);
    if (with_sprite) go->get_component<engine::ui::image>()->set_sprite(name);
    return go;
  }

  static engine::sprite_renderer* make_sprite(const std::string& name, engine::vec3 pos, const std::string& layer,
                                              int order = 0) {
    engine::sprites::add(engine::sprite(name, {50, 50}, 100.0f));
    auto* go = engine::game_object::create(name);
    go->transform().set_position(pos);
    auto* sr = go->add_component<engine::sprite_renderer>();
    sr->set_sprite(name);
    sr->set_sorting_layer_name(layer);
    sr->set_sorting_order(order);
    return sr;
  }

  std::vector<engine::draw_item> build() {
    std::vector<engine::draw_item> out;
    builder.build(a, out);
    return out;
  }

  // The labels of the labelled shapes, in drawing order.
  static std::vector<std::string> labels(const std::vector<engine::draw_item>& items) {
    std::vector<std::string> out;
    for (const auto& it : items) {
      if (it.kind == engine::draw_kind::shape && !it.label.empty()) out.push_back(it.label);
    }
    return out;
  }

  static const engine::draw_item* labelled(const std::vector<engine::draw_item>& items, const std::string& label) {
    for (const auto& it : items) {
      if (it.label == label) return &it;
    }
    return nullptr;
  }

  engine::frame_builder builder;
  engine::camera* camera = nullptr;
};

}  // namespace window_test
