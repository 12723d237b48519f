// make_screen_root: a root a screen hangs from. Inactive (every reference is set before its
// widgets start), a screen-space overlay canvas of that sorting order over the whole screen,
// scaled as the game scales its canvases (fit_to_screen) and placed for the screen's size now
// (edge-anchored widgets land on their edges), with a raycaster.
#pragma once

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/rect_transform.h"
#include "src/framework/core/screen_fit.h"

inline engine::game_object* make_screen_root(const char* in_name, int in_sorting_order) {
  auto* root = engine::game_object::create(in_name);
  root->set_active(false);
  auto& rt = engine::ui::rect_transform::of(*root);
  rt.set_anchors({0.0f, 0.0f}, {1.0f, 1.0f});
  rt.set_size_delta({0.0f, 0.0f});
  auto* cv = root->add_component<engine::ui::canvas>();
  cv->set_render_mode(engine::ui::render_mode::screen_space_overlay);
  cv->set_sorting_order(in_sorting_order);
  fit_to_screen(*root);
  cv->refresh_placement();
  root->add_component<engine::ui::graphic_raycaster>();
  return root;
}
