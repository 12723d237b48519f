// ns_scene_login::state_nickname_make: the first-nickname popup.
#pragma once

#include "src/features/login/login_state.h"

namespace ns_scene_login {

class state_nickname_make : public login_state {
 public:
  void enter(scene_login* in_owner) override;
};

}  // namespace ns_scene_login
