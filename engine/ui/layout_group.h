// Base of the layout groups that place their children: padding, spacing, the alignment of the
// children's block inside the group, and whether the group sets the children's sizes (to their
// preferred sizes, plus an even share of the room left when force_expand is on) or keeps them.
// Laying out happens on a rebuild (layout_rebuilder), never by itself every frame, and only when
// something it reads changed.
#pragma once

#include <optional>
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
  friend bool operator==(const padding&, const padding&) = default;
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

  // Whether a setting changed since the last call (the first call answers true): a rebuild lays
  // out again only the groups whose settings or inputs changed.
  virtual bool settings_changed();

 protected:
  layout_group() = default;
  // Whether the value differs from the one seen last time (or none was); remembers it.
  template <class T>
  static bool differs(std::optional<T>& io_seen, const T& in_now) {
    const bool changed = !io_seen || !(*io_seen == in_now);
    io_seen = in_now;
    return changed;
  }
  // Puts a child's rectangle at (x, y from the top left of the group's rectangle, y downwards).
  void place_child(rect_transform& child, float x_from_left, float y_from_top, vec2 size, bool set_w, bool set_h);
  // The alignment's fraction along each axis (0 left/top, 0.5 centre, 1 right/bottom).
  vec2 alignment_fraction() const;

 private:
  struct settings {
    engine::ui::padding padding;
    float spacing;
    text_anchor child_alignment;
    bool control_width, control_height, expand_width, expand_height;
    friend bool operator==(const settings&, const settings&) = default;
  };
  std::optional<settings> seen_;
};

}  // namespace engine::ui
