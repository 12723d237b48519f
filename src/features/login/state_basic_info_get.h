// ns_scene_login::state_basic_info_get: the basic server information (the clock, the purchase
// record, the reward versions and deductions; the session raises the success when the last
// answer is in).
#pragma once

#include "src/features/login/login_state.h"

namespace ns_scene_login {

class state_basic_info_get : public login_state {
 public:
  void enter(scene_login* in_owner) override;
};

}  // namespace ns_scene_login
