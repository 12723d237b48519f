// ns_scene_login::state_timed_request: a login state that sends one request to the server and,
// after its limit of unscaled time without an answer, disconnects with its reason, once per visit.
// A state may hold the count (nothing counts while it does).
#pragma once

#include "src/features/login/login_state.h"

namespace ns_scene_login {

class state_timed_request : public login_state {
 public:
  void enter(scene_login* in_owner) override;
  void execute(scene_login* in_owner, float in_time_elapsed) override;

 protected:
  // The limit in seconds, the loading progress shown on entry and the reason of the disconnect.
  state_timed_request(float in_max_time, int in_progress, const char* in_reason)
      : max_time_(in_max_time), progress_(in_progress), reason_(in_reason) {}

  // Sends the request.
  virtual void request() = 0;
  // True while the count waits.
  virtual bool is_held() const { return false; }

 private:
  const float max_time_;
  const int progress_;
  const char* const reason_;
  float time_ = 0.0f;
  bool did_error_ = false;
};

}  // namespace ns_scene_login
