// ns_scene_login::state_input_ready: touch to start: the first press enters the game.
#pragma once

#include "src/features/login/login_state.h"

namespace ns_scene_login {

class state_input_ready : public login_state {
 public:
  static constexpr const char* TAG = "ns_scene_login.state_input_ready";
  void enter(scene_login* in_owner) override;
  void execute(scene_login* in_owner, float in_time_elapsed) override;

 private:
  bool did_click_ = false;
};

}  // namespace ns_scene_login
