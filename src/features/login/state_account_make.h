// ns_scene_login::state_account_make: account creation (the nickname emptied first).
#pragma once

#include "src/features/login/login_state.h"

namespace ns_scene_login {

class state_account_make : public login_state {
 public:
  void enter(scene_login* in_owner) override;
};

}  // namespace ns_scene_login
