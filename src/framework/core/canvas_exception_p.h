// canvas_exception_p: canvas_exception for portrait canvases (design 768 x 1360 unless set):
// on a screen relatively wider than the design, the scaler's reference width grows by design
// aspect / screen aspect (aspects taken as height / width). Runs once, when its object is made.
#pragma once

#include "src/framework/core/canvas_exception_base.h"

class canvas_exception_p : public canvas_exception_base {
 public:
  static constexpr const char* TAG = "canvas_exception_p";

  canvas_exception_p() : canvas_exception_base(768, 1360, false) {}
};
