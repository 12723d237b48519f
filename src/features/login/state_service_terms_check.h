// ns_scene_login::state_service_terms_check: the service-terms agreement (the popup when it is needed).
#pragma once

#include "src/features/login/login_state.h"

namespace ns_scene_login {

class state_service_terms_check : public login_state {
 public:
  void enter(scene_login* in_owner) override;
};

}  // namespace ns_scene_login
