// ns_scene_credit::hud: the credit scene's tap target: the first tap goes back to the main stage
// (later taps do nothing).
#pragma once

#include "engine/core/component.h"

namespace ns_scene_credit {

class hud : public engine::component {
 public:
  static constexpr const char* TAG = "ns_scene_credit.hud";

  void onClick();
  bool did_click() const { return did_click_; }

 private:
  bool did_click_ = false;
};

}  // namespace ns_scene_credit
