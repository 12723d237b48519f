// Sizes its own rectangle to what its content needs (its layout group's, or its text's,
// preferred size) on each layout rebuild, per axis.
#pragma once

#include "engine/core/component.h"

namespace engine::ui {

enum class fit_mode { unconstrained, min_size, preferred_size };

class content_size_fitter : public component {
 public:
  static constexpr const char* TAG = "engine.ui.content_size_fitter";
  fit_mode horizontal_fit = fit_mode::unconstrained;
  fit_mode vertical_fit = fit_mode::unconstrained;
};

}  // namespace engine::ui
