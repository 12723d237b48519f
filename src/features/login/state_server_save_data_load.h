// ns_scene_login::state_server_save_data_load: the server-state check and the server copy of the save; when left, the login count the server reported becomes the account's.
#pragma once

#include "src/features/login/login_state.h"

namespace ns_scene_login {

class state_server_save_data_load : public login_state {
 public:
  void enter(scene_login* in_owner) override;
  void exit(scene_login* in_owner) override;
};

}  // namespace ns_scene_login
