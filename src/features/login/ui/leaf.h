// ns_scene_login::leaf: a decoration of the login scene, shown and hidden as the title is.
#pragma once

#include "src/framework/core/component_custom_callback.h"

namespace ns_scene_login {

class leaf : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr const char* TAG = "ns_scene_login.leaf";

  bool add_event() override;
  bool remove_event() override;
  bool refresh();
  bool hide();
  bool show();
  void onSaveDataBasicLoadSucc() { refresh(); }

 protected:
  void start() override;
};

}  // namespace ns_scene_login
