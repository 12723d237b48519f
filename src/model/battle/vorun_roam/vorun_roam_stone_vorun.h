// ns_vorun_roam::vorun_roam_stone_vorun: the stone vorun vorun of its chapter's scenery; banded (2.5 .. 3.5
// from the camera's left edge), starting with its "idle" animation looping; it paces its band.
#pragma once

#include "src/model/battle/vorun_roam/vorun_roam_band.h"

namespace ns_vorun_roam {

class vorun_roam_stone_vorun : public vorun_roam_band {
 public:
  static constexpr const char* TAG = "ns_vorun_roam.vorun_roam_stone_vorun";
  static constexpr float BORDER_OFFSET_LEFT = 2.5f;
  static constexpr float BORDER_OFFSET_RIGHT = 3.5f;

  vorun_roam_stone_vorun() : vorun_roam_band(BORDER_OFFSET_LEFT, BORDER_OFFSET_RIGHT, true, ANI_NAME_IDLE) {}
};

}  // namespace ns_vorun_roam
