// ns_scene_ingame::light_controller: a chapter's light group, shown only while neither battle
// sleep mode nor the low-spec option is on; re-evaluated at creation and when either changes.
#pragma once

#include "src/framework/core/component_custom_callback.h"

namespace ns_scene_ingame {

class light_controller : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr const char* TAG = "ns_scene_ingame.light_controller";

  void init() {}
  bool refresh();
  void onLowSpecRefresh() { refresh(); }
  void onSleepModeVisible(bool in_is_visible) {
    (void)in_is_visible;
    refresh();
  }
  bool add_event() override;
  bool remove_event() override;

 protected:
  void awake() override;
};

}  // namespace ns_scene_ingame
