// ns_scene_ingame::ui_scene_abstract: the per-scene UI holder of a battle scene; the base keeps
// only its listener bookkeeping. Made through CustomCallback::make(true), then add_event.
#pragma once

#include "src/framework/core/custom_callback.h"

namespace ns_scene_ingame {

class ui_scene_abstract : public ns_custom::callback::CustomCallback {
 public:
  static constexpr const char* TAG = "ns_scene_ingame.ui_scene_abstract";

  void init() override {}
};

}  // namespace ns_scene_ingame
