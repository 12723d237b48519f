// ns_platform::type_play_store: the play store's games service. Its set-up runs once before the
// first sign-in; a failed authentication continues as the guest path.
// least form: this desktop build has no games-services SDK, so the authentication always fails
// and every sign-in takes the guest path (a player with a stored platform id continues with it);
// the achievement screen and reports are refused.
#pragma once

#include "src/net/type_abstract.h"

namespace ns_platform {

class type_play_store : public type_abstract {
 public:
  bool login() override;
  std::string platform_name() const override { return "play_store"; }
  std::string platform_login_name() const override { return "GOOGLE_PLAY"; }
};

}  // namespace ns_platform
