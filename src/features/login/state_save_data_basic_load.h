// ns_scene_login::state_save_data_basic_load: the local settings save (with the uid) and the language; its success comes on the first update after entering.
#pragma once

#include "src/features/login/login_state.h"

namespace ns_scene_login {

class state_save_data_basic_load : public login_state {
 public:
  void enter(scene_login* in_owner) override;
  void execute(scene_login* in_owner, float in_time_elapsed) override;

 private:
  float time_ = 0.0f;  // the minimum wait in seconds
  float total_time_ = 0.0f;
  bool did_dispatch_ = false;
};

}  // namespace ns_scene_login
