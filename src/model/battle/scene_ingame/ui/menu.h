// ns_scene_ingame::menu: the holder of a battle HUD's menu buttons; it shows and hides itself as
// the menu visibility event says. Scene component of a HUD template.
#pragma once

#include "src/framework/core/component_custom_callback.h"

namespace ns_scene_ingame {

class menu : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr const char* TAG = "ns_scene_ingame.menu";

  bool add_event() override;
  bool remove_event() override;
  void onMenuVisible(bool in_is_visible);

 protected:
  void awake() override { add_event(); }
};

}  // namespace ns_scene_ingame
