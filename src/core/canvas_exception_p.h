// canvas_exception_p: canvas_exception for portrait canvases (design 768 x 1360 unless set):
// on a screen relatively wider than the design, the scaler's reference width grows by design
// aspect / screen aspect (aspects taken as height / width). Runs once, when its object is made.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/canvas_scaler.h"

class canvas_exception_p : public engine::component {
 public:
  static constexpr const char* TAG = "canvas_exception_p";

  int resolution_x() const { return resolution_x_; }
  int resolution_y() const { return resolution_y_; }
  void set_resolution(int x, int y) {
    resolution_x_ = x;
    resolution_y_ = y;
  }

  void init();
  bool check_exception();

 protected:
  void awake() override { init(); }

 private:
  int resolution_x_ = 768;
  int resolution_y_ = 1360;
  engine::ref<engine::ui::canvas_scaler> scaler_;
};
