// canvas_exception_base: what the landscape and portrait canvas fits share: the design resolution
// (set per object), the object's canvas scaler taken once when the object is created, and the fit
// itself along one axis. The fit compares the design aspect with the screen's, both taken as the
// kept side over the side that grows; on a screen whose aspect is not above the design's, the
// scaler's reference on the growing side is multiplied by design aspect / screen aspect, so the
// layout keeps its other side and gains room.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/canvas_scaler.h"

class canvas_exception_base : public engine::component {
 public:
  int resolution_x() const { return resolution_x_; }
  int resolution_y() const { return resolution_y_; }
  void set_resolution(int x, int y) {
    resolution_x_ = x;
    resolution_y_ = y;
  }

  // Takes the object's canvas scaler (logs and stops without one), then applies the fit.
  void init();
  // True when the reference resolution was changed.
  bool check_exception();

 protected:
  // in_grow_y: the fit grows the reference height (a landscape canvas) rather than its width.
  canvas_exception_base(int in_resolution_x, int in_resolution_y, bool in_grow_y)
      : resolution_x_(in_resolution_x), resolution_y_(in_resolution_y), grow_y_(in_grow_y) {}

  void awake() override { init(); }

 private:
  int resolution_x_;
  int resolution_y_;
  bool grow_y_;
  engine::ref<engine::ui::canvas_scaler> scaler_;
};
