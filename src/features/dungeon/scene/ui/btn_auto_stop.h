// ns_scene_dungeon::btn_auto_stop: the button that stops a dungeon's automatic re-entry. Visible
// exactly while re-entry is on; a tap turns it off, says so in a toast and hides the button.
#pragma once

#include "src/framework/core/component_custom_callback.h"

namespace ns_scene_dungeon {

class btn_auto_stop : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr const char* TAG = "ns_scene_dungeon.btn_auto_stop";
  static constexpr const char* NOTICE_KEY = "AUTO_STOP_NOTI";

  bool add_event() override;
  bool remove_event() override;

  bool init() { return true; }
  // Shown while re-entry is on, hidden otherwise. True.
  bool refresh();
  void onClick();
  bool show();
  bool hide();

 protected:
  void awake() override;

 private:
  void onAutoRefresh() { refresh(); }
};

}  // namespace ns_scene_dungeon
