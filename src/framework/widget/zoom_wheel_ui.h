// ns_zoom::zoom_wheel_ui: the mouse-wheel form of the zoom range.
#pragma once

#include "src/framework/widget/zoom_abstract.h"

namespace ns_zoom {

class zoom_wheel_ui : public zoom_abstract {
 public:
  static constexpr const char* TAG = "ns_zoom.zoom_wheel_ui";
};

}  // namespace ns_zoom
