// ns_scene_login::state_maintenance_check: the server's maintenance state.
#pragma once

#include "src/features/login/login_state.h"

namespace ns_scene_login {

class state_maintenance_check : public login_state {
 public:
  void enter(scene_login* in_owner) override;
};

}  // namespace ns_scene_login
