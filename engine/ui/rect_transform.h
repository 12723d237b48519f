// The UI rectangle of a scene object: anchors (fractions of the parent's rectangle), pivot
// (fraction of its own), size delta and anchored position. The object's transform holds the
// truth of where it is, so tweens that move the transform and code that sets the anchored
// position agree: anchored_position = local position - the anchors' reference point in the
// parent. A parent without a rectangle counts as a zero-sized one at its origin.
#pragma once

#include <array>

#include "engine/core/component.h"
#include "engine/core/rect.h"
#include "engine/core/vec2.h"
#include "engine/core/vec3.h"

namespace engine::ui {

enum class axis { horizontal = 0, vertical = 1 };

class rect_transform : public component {
 public:
  static constexpr const char* TAG = "engine.ui.rect_transform";

  // The object's rectangle, added when it has none yet.
  static rect_transform& of(game_object& obj);

  vec2 anchor_min() const { return anchor_min_; }
  vec2 anchor_max() const { return anchor_max_; }
  // Anchor changes keep the anchored position and size delta (the rectangle follows the anchors).
  void set_anchor_min(vec2 a);
  void set_anchor_max(vec2 a);
  void set_anchors(vec2 min, vec2 max);
  vec2 pivot() const { return pivot_; }
  // Keeps the rectangle where it is on screen.
  void set_pivot(vec2 p);
  vec2 size_delta() const { return size_delta_; }
  void set_size_delta(vec2 s);
  vec2 anchored_position() const;
  void set_anchored_position(vec2 p);

  // The rectangle in local coordinates (origin at the pivot).
  rect get_rect() const;
  // The rectangle this would have under a parent of that size (layouts and hit tests that walk
  // down a tree pass sizes along instead of asking each parent again).
  rect rect_for_parent_size(vec2 parent_size) const;
  vec2 size() const { return get_rect().size(); }
  // Sets the size along one axis whatever the anchors are.
  void set_size_with_current_anchors(axis a, float size);
  void set_size(vec2 s);

  // World corners: bottom left, top left, top right, bottom right.
  std::array<vec3, 4> world_corners() const;
  // Axis-aligned bounds of the world corners.
  rect world_rect() const;
  // Whether a world point lies inside the rectangle (edges count).
  bool contains_world_point(vec3 world) const;

  rect_transform* parent_rect() const;

  // A screen point (pixels, bottom left origin) in this rectangle's local space, through its
  // canvas (and the canvas's camera for world space); false outside any canvas.
  bool screen_point_to_local(vec2 screen, vec2& out_local) const;
  // Where a local point of this rectangle lies on screen; false outside any canvas.
  bool local_point_to_screen(vec2 local, vec2& out_screen) const;

 private:
  friend class layout_rebuilder;

  vec2 anchor_reference() const;  // the anchors' point in the parent, at this pivot

  vec2 anchor_min_{0.5f, 0.5f};
  vec2 anchor_max_{0.5f, 0.5f};
  vec2 pivot_{0.5f, 0.5f};
  vec2 size_delta_{100.0f, 100.0f};
  // The size its layout was last worked out at (the layout rebuilder's bookkeeping: a parent
  // that changes size changes this rectangle's size without touching it).
  vec2 laid_out_size_{};
  bool laid_out_ = false;
};

}  // namespace engine::ui
