// ns_scene_login::state_version_get: the client version; the disconnect popup after 10 s of unscaled time without it,
// counting nothing while the game is in error.
#pragma once

#include "src/features/login/state_timed_request.h"

namespace ns_scene_login {

class state_version_get : public state_timed_request {
 public:
  static constexpr float MAX_TIME = 10.0f;
  state_version_get() : state_timed_request(MAX_TIME, 38, "offline. version_get") {}

 private:
  void request() override;
  // An update popup or another failure has taken over.
  bool is_held() const override;
};

}  // namespace ns_scene_login
