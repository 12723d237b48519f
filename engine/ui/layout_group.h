// Base of the layout groups that place their children: padding, spacing, the alignment of the
// children's block inside the group, and whether the group sets the children's sizes (to their
// preferred sizes, plus an even share of the room left when force_expand is on) or keeps them.
// Laying out happens on a rebuild (layout_rebuilder), never by itself every frame.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/vec2.h"
#include "engine/ui/text.h"

namespace engine::ui {

class rect_transform;

struct padding {
  float left = 0;
  float right = 0;
  float top = 0;
  float bottom = 0;
};

class layout_group : public component {
 public:
  engine::ui::padding padding;
  float spacing = 0.0f;
  text_anchor child_alignment = text_anchor::upper_left;
  bool child_control_width = false;
  bool child_control_height = false;
  bool child_force_expand_width = false;
  bool child_force_expand_height = false;

  // The size the group needs for its children.
  virtual vec2 preferred_size() = 0;
  // Places (and, when it controls them, sizes) the children.
  virtual void set_layout() = 0;

  // Active children with a rectangle that take part (not ignoring layout), in sibling order.
  std::vector<rect_transform*> layout_children() const;

 protected:
  layout_group() = default;
  // Puts a child's rectangle at (x, y from the top left of the group's rectangle, y downwards).
  void place_child(rect_transform& child, float x_from_left, float y_from_top, vec2 size, bool set_w, bool set_h);
  // The alignment's fraction along each axis (0 left/top, 0.5 centre, 1 right/bottom).
  vec2 alignment_fraction() const;
};

}  // namespace engine::ui
