// Sizes its own rectangle to what its content needs (its layout group's, or its text's,
// preferred size) on each layout rebuild that finds something changed, per axis.
#pragma once

#include <optional>
#include <utility>

#include "engine/core/component.h"

namespace engine::ui {

enum class fit_mode { unconstrained, min_size, preferred_size };

class content_size_fitter : public component {
 public:
  static constexpr const char* TAG = "engine.ui.content_size_fitter";
  fit_mode horizontal_fit = fit_mode::unconstrained;
  fit_mode vertical_fit = fit_mode::unconstrained;

  // Whether a setting changed since the last call (the first call answers true).
  bool settings_changed() {
    const std::pair<fit_mode, fit_mode> now{horizontal_fit, vertical_fit};
    const bool changed = seen_ != now;
    seen_ = now;
    return changed;
  }

 private:
  std::optional<std::pair<fit_mode, fit_mode>> seen_;
};

}  // namespace engine::ui
