// canvas_exception: fits a landscape canvas to a screen narrower than the design resolution
// (1360 x 768 unless set per object): on such a screen its scaler's reference height grows by
// design aspect / screen aspect, so the layout keeps its width and gains height. Runs once,
// when its object is created.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/canvas_scaler.h"

class canvas_exception : public engine::component {
 public:
  static constexpr const char* TAG = "canvas_exception";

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
  void awake() override { init(); }

 private:
  int resolution_x_ = 1360;
  int resolution_y_ = 768;
  engine::ref<engine::ui::canvas_scaler> scaler_;
};
