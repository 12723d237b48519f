// canvas_exception: fits a landscape canvas to a screen narrower than the design resolution
// (1360 x 768 unless set per object): on such a screen its scaler's reference height grows by
// design aspect / screen aspect, so the layout keeps its width and gains height. Runs once,
// when its object is created.
#pragma once

#include "src/framework/core/canvas_exception_base.h"

class canvas_exception : public canvas_exception_base {
 public:
  static constexpr const char* TAG = "canvas_exception";

  canvas_exception() : canvas_exception_base(1360, 768, true) {}
};
