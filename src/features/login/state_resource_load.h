// ns_scene_login::state_resource_load: the sprite atlases, one group per update (26 to 34), then their success on the tenth.
#pragma once

#include "src/features/login/login_state.h"

namespace ns_scene_login {

class state_resource_load : public login_state {
 public:
  void enter(scene_login* in_owner) override;
  void execute(scene_login* in_owner, float in_time_elapsed) override;

 private:
  int current_index_ = -1;
};

}  // namespace ns_scene_login
