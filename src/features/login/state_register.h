// ns_scene_login::state_register: registration of the new account.
#pragma once

#include "src/features/login/login_state.h"

namespace ns_scene_login {

class state_register : public login_state {
 public:
  void enter(scene_login* in_owner) override;
};

}  // namespace ns_scene_login
