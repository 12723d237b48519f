// scale_exception_p: fits a portrait object (design 768 x 1360 unless set) to the screen by
// scaling it uniformly by design aspect / screen aspect (height / width) whenever the two
// differ. Runs once, when its object is created.
#pragma once

#include "engine/core/component.h"

class scale_exception_p : public engine::component {
 public:
  static constexpr const char* TAG = "scale_exception_p";

  int resolution_x() const { return resolution_x_; }
  int resolution_y() const { return resolution_y_; }
  void set_resolution(int x, int y) {
    resolution_x_ = x;
    resolution_y_ = y;
  }

  void init() {}
  // True when the object's scale was set.
  bool check_exception();

 protected:
  void awake() override {
    init();
    check_exception();
  }

 private:
  int resolution_x_ = 768;
  int resolution_y_ = 1360;
};
