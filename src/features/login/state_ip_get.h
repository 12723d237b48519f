// ns_scene_login::state_ip_get: the server address list; the disconnect popup after 5 s of unscaled time without it,
// once per visit.
#pragma once

#include "src/features/login/state_timed_request.h"

namespace ns_scene_login {

class state_ip_get : public state_timed_request {
 public:
  static constexpr float MAX_TIME = 5.0f;
  state_ip_get() : state_timed_request(MAX_TIME, 35, "offline. ip_get") {}

 private:
  void request() override;
};

}  // namespace ns_scene_login
