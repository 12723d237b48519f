// ns_pick::result::pick_effect: the burst behind a rare result: plays "normal" once when shown.
#pragma once

#include "src/framework/rig_model/model_rig_ui_mono.h"

namespace ns_pick::result {

class pick_effect : public ns_model::model_rig_ui_mono {
 public:
  static constexpr const char* TAG = "ns_pick.result.pick_effect";
  static constexpr const char* ANI_NORMAL = "normal";

  // Stops any animation, plays "normal" once and shows the effect.
  void show();
  // Stops it and hides the effect.
  void hide();
  void refresh() override {}
};

}  // namespace ns_pick::result
