// ns_vorun_roam::vorun_roam_as: the as vorun of its chapter's scenery; banded (6 .. 7
// from the camera's left edge), starting with its "idle" animation looping; it never turns.
#pragma once

#include "src/model/battle/vorun_roam/vorun_roam_band.h"

namespace ns_vorun_roam {

class vorun_roam_as : public vorun_roam_band {
 public:
  static constexpr const char* TAG = "ns_vorun_roam.vorun_roam_as";
  static constexpr float BORDER_OFFSET_LEFT = 6.0f;
  static constexpr float BORDER_OFFSET_RIGHT = 7.0f;

  vorun_roam_as() : vorun_roam_band(BORDER_OFFSET_LEFT, BORDER_OFFSET_RIGHT, false, ANI_NAME_IDLE) {}
};

}  // namespace ns_vorun_roam
