// ns_zoom::zoom_pinch_ui: the pinch form of the zoom range.
#pragma once

#include "src/framework/widget/zoom_abstract.h"

namespace ns_zoom {

class zoom_pinch_ui : public zoom_abstract {
 public:
  static constexpr const char* TAG = "ns_zoom.zoom_pinch_ui";
};

}  // namespace ns_zoom
