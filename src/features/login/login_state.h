// ns_scene_login::login_state: the base of the login machine's states. The owner is the login
// scene; execute, exit and dispose do nothing unless a state says otherwise.
#pragma once

#include "src/framework/core/state.h"

namespace ns_scene_login {

class scene_login;

class login_state : public state<scene_login*> {
 public:
  void enter(scene_login*) override {}
  void execute(scene_login*, float) override {}
  void exit(scene_login*) override {}
  void dispose() override {}

 protected:
  // game_event_mgr's loading progress.
  static void progress(int in_percent);
};

}  // namespace ns_scene_login
