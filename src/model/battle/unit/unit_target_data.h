// ns_unit::unit_target_data: the target of an attack and its hit box as it stood when the attack
// picked it: projectiles aim inside the snapshot and build their own hit box from it, whatever
// the target does afterwards. The target is a weak handle: once its object is destroyed the
// record is no longer valid, while the snapshot stays readable. Made by the attack rules, one per
// target; carried by each projectile.
#pragma once

#include <optional>

#include "engine/core/ref.h"
#include "engine/core/vec2.h"
#include "src/framework/core/rect.h"

namespace ns_unit {

class unit;

class unit_target_data {
 public:
  // No unit: an empty record (no unit, no snapshot, not valid).
  explicit unit_target_data(unit* in_unit);

  // A new snapshot of the unit's current world hit box; the stored target stays. Nothing for no
  // unit.
  void init(unit* in_unit);

  // The target still exists.
  bool is_valid() const { return static_cast<bool>(unit_); }
  // The target; null once destroyed.
  unit* get_unit() const { return unit_.get(); }
  const std::optional<ns_rect::rect>& hit_rect() const { return hit_rect_; }

  // The snapshot's centre, edges and sizes; 0 without a snapshot. Sizes are never negative.
  engine::vec2 center() const {
    return hit_rect_ ? engine::vec2(hit_rect_->center_x(), hit_rect_->center_y()) : engine::vec2();
  }
  float left() const { return hit_rect_ ? hit_rect_->left() : 0.0f; }
  float right() const { return hit_rect_ ? hit_rect_->right() : 0.0f; }
  float top() const { return hit_rect_ ? hit_rect_->top() : 0.0f; }
  float bottom() const { return hit_rect_ ? hit_rect_->bottom() : 0.0f; }
  float width() const { return hit_rect_ ? hit_rect_->width() : 0.0f; }
  float height() const { return hit_rect_ ? hit_rect_->height() : 0.0f; }

 private:
  engine::ref<unit> unit_;
  std::optional<ns_rect::rect> hit_rect_;
};

}  // namespace ns_unit
