// util_rect_transform: reads and writes a UI element's layout rectangle (anchored position, size,
// edge insets, corners), and works out where an element would sit, seen from the top of its
// hierarchy, if every level were laid out with a chosen pivot and anchors (the tutorial pointer,
// name plates and list views place things with it). A missing element answers the zero vector,
// an empty array or false and changes nothing.
#pragma once

#include <array>

#include "engine/core/vec2.h"
#include "engine/core/vec3.h"
#include "src/framework/core/enums.h"

namespace engine {
class game_object;
namespace ui {
class rect_transform;
}
}  // namespace engine

class util_rect_transform {
 public:
  static constexpr const char* TAG = "util_rect_transform";
  using ANCHOR_PRESET = logic::enums::ANCHOR_PRESET;

  static util_rect_transform& instance() {
    static util_rect_transform inst;
    return inst;
  }

  engine::vec2 calc_pos_anchored(const engine::ui::rect_transform* in_rect_transform) const;
  // Divided by the two scales; zero also when either scale is 0 or less.
  engine::vec2 calc_pos_anchored(const engine::ui::rect_transform* in_rect_transform, float in_scale_x,
                                 float in_scale_y) const;
  // The rectangle's size times the local scale.
  engine::vec2 calc_size(const engine::ui::rect_transform* in_rect_transform) const;

  // Anchors and positions are changed only while the walk runs and are put back before it returns.
  engine::vec2 calc_pos_using_root(engine::ui::rect_transform* in_rect_transform, float in_target_pivot_x,
                                   float in_target_pivot_y, float in_target_anchor_min_x, float in_target_anchor_min_y,
                                   float in_target_anchor_max_x, float in_target_anchor_max_y) const;
  engine::vec2 calc_pos_using_root(engine::ui::rect_transform* in_rect_transform, float in_target_pivot_x,
                                   float in_target_pivot_y, ANCHOR_PRESET in_target_anchor_preset) const;

  bool set_pos_ui(engine::game_object* in_game_obj, float in_pos_x, float in_pos_y) const;

  // Lower left, upper left, upper right, lower right; empty (all zero) without an element.
  std::array<engine::vec3, 4> get_corner_world_pos(const engine::ui::rect_transform* in_rect_transform) const;
  engine::vec3 get_center_world_pos(const engine::ui::rect_transform* in_rect_transform) const;

  // Insets from the parent's edges for a stretched element: positive right and top move inwards.
  bool set_left(engine::ui::rect_transform* in_rect_transform, float in_value) const;
  bool set_right(engine::ui::rect_transform* in_rect_transform, float in_value) const;
  bool set_top(engine::ui::rect_transform* in_rect_transform, float in_value) const;
  bool set_bottom(engine::ui::rect_transform* in_rect_transform, float in_value) const;

  // A width or height of 0 or less keeps the current one.
  bool set_size(engine::ui::rect_transform* in_rect_transform, float in_width, float in_height) const;
  bool set_size(engine::game_object* in_game_obj, float in_width, float in_height) const;

  // The corners relative to the anchors, as the layout rectangle defines them.
  static engine::vec2 offset_min(const engine::ui::rect_transform& in_rt);
  static engine::vec2 offset_max(const engine::ui::rect_transform& in_rt);
  static void set_offset_min(engine::ui::rect_transform& in_rt, engine::vec2 in_value);
  static void set_offset_max(engine::ui::rect_transform& in_rt, engine::vec2 in_value);

 private:
  util_rect_transform() = default;
  // Answers false in every case; the result is the accumulator.
  bool calc_pos_using_root_internal(engine::ui::rect_transform* in_rect_transform,
                                    const engine::ui::rect_transform* in_root, engine::vec2 in_target_pivot,
                                    engine::vec2 in_target_anchor_min, engine::vec2 in_target_anchor_max,
                                    engine::vec2& out_pos) const;
};
