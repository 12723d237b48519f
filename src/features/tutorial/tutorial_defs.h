// The typed records the tutorial's events and steps carry: a step's optional target rectangle,
// a mask request and a talk.
#pragma once

#include <optional>
#include <string>

#include "engine/render/sprites.h"
#include "src/framework/core/rect_xy.h"
#include "src/features/tutorial/tutorial_enum.h"

namespace ns_tutorial {

// What a step is handed: the screen rectangle of the element it points at, where it has one.
using step_data = std::optional<ns_rect::rect_xy>;

// A mask request. x and width run right from the tutorial canvas's left edge, y and height down
// from its top edge, in canvas units; all four at 0 or less mean the whole screen. A to_alpha
// below 0 keeps the current alpha, a from_alpha of 0 or less fades from the current alpha, and a
// duration of 0 or less sets the alpha without a fade.
struct mask_def {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;
  float to_alpha = 0.0f;
  float from_alpha = -1.0f;
  float duration = 0.1f;
};

// A talk box's content.
struct talk_def {
  std::string text;
  tutorial_enum::msg_dir dir = tutorial_enum::msg_dir::LEFT;
  std::string name;
  engine::sprites::sprite_ptr picture;
  bool is_tip = false;
};

}  // namespace ns_tutorial
