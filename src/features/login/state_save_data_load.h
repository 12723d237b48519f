// ns_scene_login::state_save_data_load: every save kind but the settings; its success is raised within the enter.
#pragma once

#include "src/features/login/login_state.h"

namespace ns_scene_login {

class state_save_data_load : public login_state {
 public:
  void enter(scene_login* in_owner) override;
};

}  // namespace ns_scene_login
