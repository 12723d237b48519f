// ns_scene_login::state_data_load: every data table (one update), then their success on the next.
#pragma once

#include "src/features/login/login_state.h"

namespace ns_scene_login {

class state_data_load : public login_state {
 public:
  void enter(scene_login* in_owner) override;
  void execute(scene_login* in_owner, float in_time_elapsed) override;

 private:
  int current_index_ = -1;
};

}  // namespace ns_scene_login
