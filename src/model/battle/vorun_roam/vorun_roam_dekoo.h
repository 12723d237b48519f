// ns_vorun_roam::vorun_roam_dekoo: the dekoo vorun of its chapter's scenery; banded (5 .. 6
// from the camera's left edge), starting with its "idle" animation looping; it paces its band.
#pragma once

#include "src/model/battle/vorun_roam/vorun_roam_band.h"

namespace ns_vorun_roam {

class vorun_roam_dekoo : public vorun_roam_band {
 public:
  static constexpr const char* TAG = "ns_vorun_roam.vorun_roam_dekoo";
  static constexpr float BORDER_OFFSET_LEFT = 5.0f;
  static constexpr float BORDER_OFFSET_RIGHT = 6.0f;

  vorun_roam_dekoo() : vorun_roam_band(BORDER_OFFSET_LEFT, BORDER_OFFSET_RIGHT, true, ANI_NAME_IDLE) {}
};

}  // namespace ns_vorun_roam
