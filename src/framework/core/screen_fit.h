// fit_to_screen: the game's scaling of a root canvas. Layouts are drawn for the screen's default
// size (1360 x 768); the canvas scales that rectangle by the smaller of the window's width and
// height ratios, so the whole layout stays on any window, and the canvas gains room along the
// window's longer side (edge-anchored widgets follow the edges).
#pragma once

#include "engine/core/game_object.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas_scaler.h"

inline engine::ui::canvas_scaler* fit_to_screen(engine::game_object& in_root) {
  auto* scaler = in_root.get_component<engine::ui::canvas_scaler>();
  if (!scaler) scaler = in_root.add_component<engine::ui::canvas_scaler>();
  scaler->set_ui_scale_mode(engine::ui::scale_mode::scale_with_screen_size);
  scaler->set_reference_resolution(
      {static_cast<float>(engine::screen::default_width), static_cast<float>(engine::screen::default_height)});
  scaler->set_match_mode(engine::ui::screen_match_mode::expand);
  return scaler;
}
