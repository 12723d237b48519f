// ns_scene_login::state_version_get: the client version; the disconnect popup after 10 s of unscaled time without it, counting nothing while the game is in error.
#pragma once

#include "src/net/login/login_state.h"

namespace ns_scene_login {

class state_version_get : public login_state {
 public:
  static constexpr float MAX_TIME = 10.0f;
  void enter(scene_login* in_owner) override;
  void execute(scene_login* in_owner, float in_time_elapsed) override;

 private:
  float time_ = 0.0f;
  bool did_error_ = false;
};

}  // namespace ns_scene_login
