// ns_scene_login::state_ip_get: the server address list; the disconnect popup after 5 s of unscaled time without it, once per visit.
#pragma once

#include "src/net/login/login_state.h"

namespace ns_scene_login {

class state_ip_get : public login_state {
 public:
  static constexpr float MAX_TIME = 5.0f;
  void enter(scene_login* in_owner) override;
  void execute(scene_login* in_owner, float in_time_elapsed) override;

 private:
  float time_ = 0.0f;
  bool did_error_ = false;
};

}  // namespace ns_scene_login
