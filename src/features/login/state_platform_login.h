// ns_scene_login::state_platform_login: the platform sign-in; after 60 s of scaled time without an outcome the guest path, for every player (a signed-in player continues with the stored platform id).
#pragma once

#include "src/features/login/login_state.h"

namespace ns_scene_login {

class state_platform_login : public login_state {
 public:
  static constexpr float MAX_TIME = 60.0f;
  void enter(scene_login* in_owner) override;
  void execute(scene_login* in_owner, float in_time_elapsed) override;
  void exit(scene_login* in_owner) override;

 private:
  float time_ = 0.0f;
  bool did_next_scene_ = false;
};

}  // namespace ns_scene_login
