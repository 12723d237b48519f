// ns_zoom::zoom_abstract: a zoom range for screens that let the player pinch or wheel; the range
// is data only, no screen acts on it yet.
#pragma once

#include "engine/core/component.h"

namespace ns_zoom {

class zoom_abstract : public engine::component {
 public:
  static constexpr const char* TAG = "ns_zoom.zoom_abstract";

  float min() const { return min_; }
  void set_min(float in_value) { min_ = in_value; }
  float max() const { return max_; }
  void set_max(float in_value) { max_ = in_value; }

 protected:
  zoom_abstract() = default;

 private:
  float min_ = 0.5f;
  float max_ = 2.0f;
};

}  // namespace ns_zoom
