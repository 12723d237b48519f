// A running app with the game's sorting layers, a screen of 1000 x 500 pixels, an event system,
// every singleton of the game at a new process's state, and helpers that build overlay canvases
// and boxes in screen pixels.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/app.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/core/debug_log.h"
#include "engine/render/screen.h"
#include "engine/render/sorting_layers.h"
#include "engine/resources/templates.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/services/game/game_info_mgr.h"
#include "src/framework/core/layer_mgr.h"
#include "src/main/composition_root.h"

class ui_widget_fixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::screen::set_size(1000, 500);
    layer_mgr::instance().apply_to_engine();
    tenthwave::composition_root::reset_state();
    tenthwave::composition_root::register_popup_rows();
    engine::debug_log::clear();
    engine::game_object::create("event_system")->add_component<engine::ui::event_system>();
  }
  void TearDown() override {
    engine::templates::clear();
    engine::screen::reset();
    engine::sorting_layers::reset();
    engine::input::reset();
    engine::application::reset();
    tenthwave::composition_root::reset_state();
  }

  static engine::game_object* make_canvas(const std::string& name, const std::string& layer) {
    auto* go = engine::game_object::create(name);
    auto* cv = go->add_component<engine::ui::canvas>();
    cv->set_sorting_layer_name(layer);
    go->add_component<engine::ui::graphic_raycaster>();
    return go;
  }
  // A box with an image, its bottom-left corner at (x, y) of a full-screen parent.
  static engine::game_object* make_box(engine::game_object* parent, const std::string& name, float x, float y, float w,
                                       float h, bool with_image = true) {
    auto* go = engine::game_object::create(name, parent);
    if (with_image) go->add_component<engine::ui::image>();
    auto& rt = engine::ui::rect_transform::of(*go);
    rt.set_anchors({0, 0}, {0, 0});
    rt.set_pivot({0, 0});
    rt.set_size_delta({w, h});
    rt.set_anchored_position({x, y});
    return go;
  }
  void pointer(float x, float y, bool held) { engine::input::set_pointer({x, y}, held); }
  void frames(int n, float seconds = engine::app::default_frame_seconds) { app_.run_frames(n, seconds); }

  engine::app app_;
};
